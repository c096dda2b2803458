/*
 * Paints the cameras' views, in order of depth, into one shared scene target and resolves that
 * into the destination, or paints a subtree of nodes into an overlay and blends it there. Both
 * ways note the destination first, then call `Prepared`, which makes the GL resources on first use
 * and fits the targets to the screen. Each pass refills the same draw list by `Begin`, submissions
 * and `Sort` before the painter reads it, so passes cannot overlap.
 */
#include "engine/render/Renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <vector>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlTargets.h"

namespace engine {
namespace {

/// Whether any ray of the view rises. A ray's direction varies linearly across the screen, so the corners decide.
bool SeesAboveHorizon(const Mat4& worldToClip) {
  const Mat4 clipToWorld = glm::inverse(worldToClip);
  const auto height = [&clipToWorld](float x, float y, float z) {
    const Vec4 point = clipToWorld * Vec4(x, y, z, 1);
    return point.y / point.w;
  };
  for (const float x : {-1.0F, 1.0F}) {
    for (const float y : {-1.0F, 1.0F}) {
      // Compares the far and near ends of the ray through this corner. Their heights are
      // comparable only after the division by w, which a perspective matrix leaves different from
      // 1.
      if (height(x, y, 1) > height(x, y, -1)) return true;
    }
  }
  return false;
}

}  // namespace

struct Renderer::Resources {
  DrawList list;
  GlPainter painter;
  GlTargets targets;
  Mesh skyDome{Content::Parse(R"({"shape": "lathe", "profile": [[0, 1], [1, 1, 1], [1, 0]], "sides": 24})", "the sky",
                              BuiltIn())};
  std::vector<const Camera*> cameras;
};

Renderer::Renderer() = default;
// Defined here, where `Resources` is complete, as the `unique_ptr` needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
  const GlTargets::Destination destination;
  Resources& made = Prepared();
  auto& cameras = made.cameras;
  // A copy, since sorting and erasing must not disturb the roster. Cameras of equal depth end up
  // in no particular order, as the sort is not stable.
  cameras.assign(Roster<Camera>::All().begin(), Roster<Camera>::All().end());
  std::ranges::sort(cameras, {}, &Camera::depth);
  const auto hidesAllBelow = [](const Camera* camera) { return camera->backdrop != Camera::Backdrop::CamerasBelow; };
  const auto lowestSeen = std::find_if(cameras.rbegin(), cameras.rend(), hidesAllBelow);
  const bool hasBackdrop = lowestSeen != cameras.rend();
  // `next(...).base()` is the forward iterator to the camera found. With A, B, C by depth, and B
  // the last that hides those below, A is erased and B becomes the front.
  if (hasBackdrop) cameras.erase(cameras.begin(), std::next(lowestSeen).base());

  // `front` is read only when a camera was found, so that an empty roster clears to black.
  made.targets.ClearScene(hasBackdrop ? BackgroundOf(*cameras.front()) : kBlack);
  for (const Camera* camera : cameras) DrawCamera(*camera);
  made.targets.ResolveScene(destination);
}

void Renderer::DrawInUi(Node& root, const Mat4& worldToClip, float opacity) {
  const GlTargets::Destination destination;
  Resources& made = Prepared();
  DrawList& list = made.list;
  list.Begin(View::OfUi(root.Position(), worldToClip));
  const auto submit = [&list](const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
      const auto* drawable = dynamic_cast<const Drawable*>(&node.ComponentAt(i));
      if (drawable && drawable->IsRunning()) drawable->Submit(list);
    }
  };
  root.Walk(submit, Inactive::Skip);
  // Leaves before the overlay is begun, so an empty subtree costs neither a clear nor a blend.
  if (list.Seen().empty()) return;

  list.Sort();
  made.targets.BeginOverlay(list.SeenLow(), list.SeenHigh());
  made.painter.Paint(list);
  made.targets.BlendOverlay(destination, opacity);
}

Renderer::Resources& Renderer::Prepared() {
  if (!resources) resources = std::make_unique<Resources>();
  resources->targets.Resize(TheScreen().Size());
  return *resources;
}

Color Renderer::BackgroundOf(const Camera& camera) const {
  // With a sky, the fog's colour fills what the dome leaves uncovered below the horizon.
  return sky && camera.backdrop == Camera::Backdrop::Sky ? fogColor : camera.background;
}

// Uses `resources` unchecked, so `Prepared` must have run first, as it has in `Draw`.
void Renderer::DrawCamera(const Camera& camera) {
  DrawList& list = resources->list;
  list.Begin(View::Of(camera, sky ? sky->lighting : Lighting{}, fogColor));
  for (const Drawable* drawable : Roster<Drawable>::All()) {
    if (camera.layers.Has(drawable->node().Layer())) drawable->Submit(list);
  }
  // The dome reaches down to the horizon and no further, so a view that looks down on the world would only clip away
  // its triangles, a few hundred of them large.
  if (camera.backdrop == Camera::Backdrop::Sky && SeesAboveHorizon(camera.WorldToClip())) {
    // Centred on the eye, the dome never comes nearer as the camera moves. Its scale stays just
    // short of `farthest`: 99 for 100.
    const Mat4 aroundEye = Compose(camera.node().Position(), kNoRotation, Vec3(0.99F * camera.farthest));
    list.Add({resources->skyDome, {sky.get(), sky.get()}}, aroundEye);
  }
  list.Sort();
  resources->targets.BeginCamera();
  resources->painter.Paint(list);
}

}  // namespace engine
