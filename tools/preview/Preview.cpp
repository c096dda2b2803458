/*
 * Pictures templates and lays the shots out on one sheet. Each subject is instantiated, stripped
 * to the components that make up its looks, and run for a while in a real engine, with the camera
 * framed anew for every shot. One engine, camera, backdrop and floor serve all subjects, so each
 * is hidden after its turn. The shots gather in a single list, whose order decides their places on
 * the sheet.
 */
#include "Preview.h"

#include <algorithm>
#include <iostream>

#include "data/tables/GameDataManager.h"
#include "engine/Application.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/GameClock.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "resources/theme/RandomEnvColor.h"

namespace game {
namespace {

using namespace engine;

/// The components that need no game around them.
constexpr auto kLooks = std::to_array<std::string_view>(
    {"MeshRenderer", "ParticleEmitter", "ClipPlayer", "BoneSocket", "ChangeMatMono", "LavaChangeMat", "MatScroller",
     "ShaderMove", "Underlay", "Occluder", "SpawnEffect", "LoopRotate", "LoopRotateLocal", "Rotate"});

// Looks under "Models/" first, then takes the path as it stands. The copy stays inactive until all
// but its looks are destroyed, so that no game component wakes without a game.
Node& Show(const std::string& path, Node* parent = nullptr) {
  auto source = BuiltIn().TryLoad<Template>("Models/" + path);
  if (!source) source = BuiltIn().Load<Template>(path);
  Node* root = source ? source->InstantiateInactive(parent) : nullptr;
  if (!root) throw FatalError(FirstFaults().back());
  for (Component* component : root->GetAllInChildren<Component>(Inactive::Include)) {
    if (std::ranges::find(kLooks, component->ClassName()) == kLooks.end()) component->DestroyNow();
  }
  root->SetActive(true);
  return *root;
}

// Lays one joint on the other: with the zone's at z 30 and the bridge's at z -2, the bridge goes
// to 32. This holds while the bridge is neither turned nor scaled.
void AddBridge(Node& zone, const std::string& bridgePath, std::string_view zoneJoint, std::string_view bridgeJoint) {
  Node& bridge = Show(bridgePath, &zone);
  bridge.SetLocalPosition(zone.At(zoneJoint).LocalPosition() - bridge.At(bridgeJoint).LocalPosition());
}

// A spawn point's name is also its enemy's template, and the enemy becomes its child, taking its
// place and turn.
void AddEnemies(Node& zone) {
  for (const std::string_view name : {"enemyNode", "staticEnemyNode"}) {
    const Node* groups = zone.Find(name);
    if (!groups) continue;
    for (const Node* group : groups->Children()) {
      for (Node* spawn : group->Children()) Show("Enemy/" + spawn->Name(), spawn);
    }
  }
}

// A request reads "node=template". Without the sign, the whole text is sought as a name, and the
// check below throws before the template part is cut out.
void AddHeld(Node& subject, const std::string& request) {
  const std::size_t equals = request.find('=');
  Node* holder = subject.FindIf([&](const Node& node) { return node.Name() == request.substr(0, equals); });
  if (!holder || equals == std::string::npos) throw FatalError("--hold: no node for " + request);
  Show(request.substr(equals + 1), holder);
}

std::vector<Vec3> PointsOf(Node& root) {
  std::vector<Vec3> points;
  for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
    const Asset<Mesh>& mesh = renderer->GetMesh();
    if (!mesh) continue;
    for (const Vec3& point : mesh->Solid().positions) points.push_back(renderer->node().PointToWorld(point));
  }
  return points;
}

// The centre of the bounding box, not the average, so dense meshes don't pull it. It needs at
// least one point.
Vec3 MiddleOf(const std::vector<Vec3>& points) {
  Vec3 low = points.front();
  Vec3 high = low;
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return (low + high) / 2.0F;
}

/// How far from `target` the camera, turned as it is, must stand to see every point with room to spare.
float DistanceToFit(const Camera& camera, const Vec3& target, const std::vector<Vec3>& points, float margin) {
  // Depth is the distance plus `seen.z`. With an aperture of 0.5 and a margin of 1.4, a point 1 to
  // the side and 0.5 nearer than the target needs 2.8 + 0.5 = 3.3.
  float distance = camera.nearest;
  for (const Vec3& point : points) {
    const Vec3 seen = camera.node().DirectionToLocal(point - target);
    const Vec2 needed = glm::abs(Vec2(seen)) * margin / camera.Aperture();
    distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
  }
  return distance;
}

/// One running engine, in which subjects are pictured one after another.
class Studio {
 public:
  explicit Studio(const PreviewOptions& options)
      : options(options),
        app({.contentFolder = InstalledContentFolder(), .width = options.size[0], .height = options.size[1]}),
        camera(Node::Create("camera").Add<Camera>()) {
    // The tables must be filled before the theme's colours are looked up in them.
    GameDataManager::Instance().loadAll(BuiltIn().ReadFile("Data/data").value_or(""));
    RandomEnvColor::SetEvnColor(GameDataManager::Instance().t_envColorContainer.GetBean(options.theme));
    Show("LevelItem/yanjiang").SetPosition({0, -5, 0});
    camera.fieldOfView = options.fieldOfView;
  }

  void Shoot(const std::string& path, const std::string& clip, std::vector<Picture>& pictures) {
    Node& subject = Show(path);
    for (const std::string& request : options.held) AddHeld(subject, request);
    if (options.isZone) {
      AddBridge(subject, "level/startBridge", "start", "end");
      AddBridge(subject, "level/endBridge", "end", "start");
      AddEnemies(subject);
    }
    // Measured once, before the clip plays, so all shots of a subject share one target.
    std::vector<Vec3> points = PointsOf(subject);
    if (points.empty()) points = {{-1.2F, 0, 0}, {1.2F, 1.2F, 0}};  // The room that an effect usually fills.
    if (!options.isZone && !options.isBare) AddFloor(subject);

    // `value_or` evaluates its argument even when a length is given, and the clip relies on that
    // to start.
    const float seconds = options.seconds.value_or(StartClip(subject, clip));
    const double start = Time().Now();
    for (int frame = 0; frame < options.frames; ++frame) {
      const float share = static_cast<float>(frame) / static_cast<float>(options.frames);
      // The middle of each shot's share of the time: 4 shots in 2 seconds fall due at 0.25, 0.75,
      // 1.25 and 1.75.
      const float due = seconds * (share + 0.5F / static_cast<float>(options.frames));
      // At least one step runs before every shot, even if its time has already come.
      app.RunFrame(kFixedStep);
      while (Time().Now() - start < due) app.RunFrame(kFixedStep);
      // A turn of 360 in 4 shots gives 0, 90, 180 and 270, without repeating the first view.
      Aim(points, options.yaw + options.turn * share);
      pictures.push_back(app.Screenshot());
    }
    subject.SetActive(false);
  }

 private:
  /// Returns the clip's length.
  static float StartClip(Node& subject, const std::string& clip) {
    if (clip.empty()) return 1;
    auto* player = subject.GetInChildren<ClipPlayer>();
    if (!player || !player->Find(clip)) throw FatalError(subject.Name() + " has no clip " + clip);
    player->Play(clip);
    player->Rewind();
    return player->Find(clip)->Length();
  }

  /// Under what reaches below 0, such as a coin or a weapon, the floor is lowered.
  void AddFloor(Node& subject) {
    // Starting from 0 keeps the floor from rising to a subject that hovers.
    float lowest = 0;
    for (const Vec3& point : PointsOf(subject)) lowest = std::min(lowest, point.y);
    if (!floor) floor = Show("Kit/slab");
    floor->SetPosition({0, lowest, 0});
  }

  void Aim(const std::vector<Vec3>& points, float yaw) {
    const float margin = options.isZone ? 1.03F : 1.4F;  // A figure needs room to move.
    const auto& given = options.target;
    const Vec3 target = given ? Vec3((*given)[0], (*given)[1], (*given)[2]) : MiddleOf(points);
    // The turn must be set before the distance is worked out, which measures along the camera's
    // own axes.
    camera.node().SetEuler({options.pitch, yaw, 0});
    const float distance = options.distance.value_or(DistanceToFit(camera, target, points, margin));
    camera.node().SetPosition(target - camera.node().Forward() * distance);
    camera.shadowRange = 2.1F * distance;
  }

  // Only referred to, so the options must outlive the studio.
  const PreviewOptions& options;
  // Declared before the camera, so that the engine is running when the camera's node is created.
  Application app;
  Camera& camera;
  Ref<Node> floor;
};

// Expects at least one picture, all of one size. Rows are rounded up, so 5 pictures in 3 columns
// take 2, and the place left over stays white.
Picture Tile(const std::vector<Picture>& pictures, int columns) {
  constexpr std::ptrdiff_t kChannels = 4;
  const int count = static_cast<int>(pictures.size());
  const Picture& first = pictures.front();
  Picture sheet{first.width * columns, first.height * ((count + columns - 1) / columns), {}};
  sheet.rgba.assign(static_cast<std::size_t>(kChannels * sheet.width * sheet.height), 0xFF);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < first.height; ++y) {
      // With 3 columns of 100 by 50, picture 4 starts at pixel 50 * 300 + 100 = 15100.
      const std::ptrdiff_t pixel = (i / columns * first.height + y) * sheet.width + i % columns * first.width;
      std::copy_n(pictures[static_cast<std::size_t>(i)].rgba.begin() + kChannels * y * first.width,
                  kChannels * first.width, sheet.rgba.begin() + kChannels * pixel);
    }
  }
  return sheet;
}

}  // namespace

Picture DrawPreview(const PreviewOptions& options) {
  Studio studio(options);
  std::vector<Picture> pictures;
  for (const std::string& path : options.templates) {
    if (options.clips.empty()) studio.Shoot(path, "", pictures);
    for (const std::string& clip : options.clips) studio.Shoot(path, clip, pictures);
  }
  for (const std::string& fault : FirstFaults()) std::cerr << fault << '\n';
  // Several frames make one row for each template and clip; single shots all share one row.
  const int natural = options.frames > 1 ? options.frames : static_cast<int>(pictures.size());
  return Tile(pictures, options.columns > 0 ? options.columns : natural);
}

}  // namespace game
