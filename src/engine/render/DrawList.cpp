#include "engine/render/DrawList.h"

#include <glm/matrix.hpp>

#include <tuple>

#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Occluder.h"

namespace engine {
namespace {

constexpr float kPixelTolerance = 1.15F;  ///< How far an outline may stray from the true shape.
constexpr float kPoseReach = 2.5F;        ///< How far clips may take a figure, in radii of its rest.
constexpr float kFloorSquare = 32;        ///< The side of the squares of pixels that floors hide whole or not at all.

DrawList::Stage StageOf(const Material& material, bool isRigged) {
  using enum DrawList::Stage;
  if (material.blend != Blend::Opaque) return Blended;
  if (material.shader) return Backdrop;
  return isRigged ? Figures : World;
}

bool DrawsBefore(const DrawList::Item& a, const DrawList::Item& b) {
  const auto key = [](const DrawList::Item& item) {
    return std::tie(item.stage, item.order, item.material, item.source, item.slots, item.level, item.depth);
  };
  return key(a) < key(b);
}

/// Gives each run of like items its level of detail. A short run takes the finer level of the run before it, where a
/// few more triangles are cheaper than another call, and than making a level that is hardly used.
void ChooseLevels(std::span<DrawList::Item> items, bool areShadows) {
  constexpr std::size_t kIndicesWorthACall = 3000;
  const auto isSameThing = [](const DrawList::Item& a, const DrawList::Item& b) {
    return a.material == b.material && a.source == b.source && a.slots == b.slots;
  };
  for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
    const DrawList::Item& first = items[start];
    while (end < items.size() && isSameThing(items[end], first) && items[end].level == first.level) ++end;
    const GlMesh* finer = start > 0 && isSameThing(items[start - 1], first) ? items[start - 1].mesh : nullptr;
    const std::size_t copies = end - start;
    const GlMesh* chosen = finer;
    if (!finer || finer->IndexCount(first.slots) * copies > kIndicesWorthACall) {
      chosen = &first.source->Level(first.level, areShadows);
      if (finer && finer->IndexCount(first.slots) == chosen->IndexCount(first.slots)) chosen = finer;
    }
    for (DrawList::Item& item : items.subspan(start, copies)) item.mesh = chosen;
  }
}

}  // namespace

void DrawList::Begin(const View& value) {
  view = value;
  frustum = Frustum(view.worldToClip);
  if (view.shadows) sunFrustum = Frustum(view.shadows->worldToClip);
  seen.clear();
  shadows.clear();
  matrixRows.clear();
  seenLow = Vec2(1);
  seenHigh = Vec2(-1);
  areFloorsFound = false;
}

void DrawList::Add(const Model& model, const Mat4& toWorld) {
  const float scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
  if (scale <= 0) return;
  const Sphere& rest = model.mesh.Bounds();
  const Sphere bounds{Vec3(toWorld * Vec4(rest.centre, 1)), rest.radius * scale};
  const Sphere reach{bounds.centre, bounds.radius * (model.poser ? kPoseReach : 1)};
  const bool isSeen = frustum.Touches(reach) && !(model.isBelowFloors && IsUnderFloors(reach));
  const bool isOpaque = model.materials[0] && model.materials[0]->blend == Blend::Opaque;
  const bool shades = view.shadows && model.castsShadow && isOpaque && sunFrustum.Touches(bounds);
  if (!isSeen && !shades) return;

  Item item;
  item.source = &model.mesh;
  item.within = model.within;
  item.instance = {model.color, StoreMatrices(model, toWorld)};
  if (shades) {
    // In texels. The sampler softens an outline over a texel or two, and on the ground the crowd's shadows blur into
    // one another, so a coarser level casts the same shadow for half the vertices.
    constexpr float kShadowTolerance = 3.0F;
    item.level = Mesh::LevelWithin(kShadowTolerance * view.shadows->texel / scale);
    shadows.push_back(item);
  }
  if (!isSeen) return;
  item.level = Mesh::LevelWithin(kPixelTolerance * model.mesh.Leeway() / (view.PixelsPerUnit(bounds) * scale));
  item.depth = Dot(bounds.centre - view.eye, view.rotation * kForward);
  AddSeen(model, item);
  Enclose(reach);
}

void DrawList::Sort() {
  for (std::vector<Item>* items : {&seen, &shadows}) {
    std::ranges::sort(*items, DrawsBefore);
    ChooseLevels(*items, items == &shadows);
  }
}

float DrawList::StoreMatrices(const Model& model, const Mat4& toWorld) {
  const auto first = static_cast<float>(matrixRows.size());
  const auto bones = std::span(pose).first(std::max<std::size_t>(model.mesh.Bones().size(), 1));
  if (model.poser) {
    model.poser->Pose(toWorld, bones);
  } else {
    std::ranges::fill(bones, toWorld);
  }
  for (const Mat4& bone : bones) {
    const Mat4 rows = glm::transpose(bone);
    matrixRows.insert(matrixRows.end(), {rows[0], rows[1], rows[2]});
  }
  return first;
}

void DrawList::AddSeen(const Model& model, Item item) {
  const float depth = item.depth;
  const auto add = [&](const Material* material, GlMesh::Slots slots) {
    if (!material) return;
    item.material = material;
    item.slots = slots;
    item.stage = StageOf(*material, !model.mesh.Bones().empty());
    item.order = 2 * material->order + (material->blend == Blend::Additive ? 1 : 0);
    item.depth = material->blend == Blend::Opaque ? depth : -depth;
    seen.push_back(item);
  };
  if (model.materials[0] == model.materials[1]) {
    add(model.materials[0], GlMesh::Slots::Both);
  } else {
    add(model.materials[0], GlMesh::Slots::First);
    add(model.materials[1], GlMesh::Slots::Second);
  }
}

bool DrawList::IsUnderFloors(const Sphere& bounds) {
  const Vec2 screen = TheScreen().Size();
  if (!areFloorsFound) {
    areFloorsFound = true;
    lowestFloor.reset();
    floorTops.Cover({Vec2(0), screen}, kFloorSquare);
    for (const Occluder* occluder : Roster<Occluder>::All()) {
      const std::optional<float> top = occluder->CoverWithTop(view, screen, floorTops);
      if (top) lowestFloor = std::min(*top, lowestFloor.value_or(*top));
    }
  }
  // A sight line to a point below a floor's top crosses the top first, so where it crosses within the top's outline,
  // the floor hides the point.
  if (!lowestFloor || bounds.centre.y + bounds.radius >= *lowestFloor) return false;
  PatchGrid::Area box{screen, Vec2(0)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 way(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vec4 clip = view.worldToClip * Vec4(bounds.centre + way * bounds.radius, 1);
    if (clip.w <= 0) return false;
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5F + 0.5F) * screen;
    box = {glm::min(box.low, pixel), glm::max(box.high, pixel)};
  }
  return floorTops.IsHidden(box);
}

void DrawList::Enclose(const Sphere& bounds) {
  const Mat4& toClip = view.worldToClip;
  const Vec2 centre(toClip * Vec4(bounds.centre, 1));
  const Vec2 reach = (glm::abs(Vec2(toClip[0])) + glm::abs(Vec2(toClip[1]))) * bounds.radius;
  seenLow = glm::min(seenLow, centre - reach);
  seenHigh = glm::max(seenHigh, centre + reach);
}

}  // namespace engine
