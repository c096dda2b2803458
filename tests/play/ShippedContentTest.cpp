/*
 * Checks the game's content against what the code counts on: zones, bridges, the scene, figures
 * and clips, tables, mini-games and the places where the UI takes touches. The fixture starts a
 * game first, because the loaders, tables and physics that the checks use belong to a running one.
 * Templates are read as written, or put on a bench beside the played level so that their colliders
 * can be probed. What shows only in play is checked by filling the first level with a single zone
 * and moving the player through it. Messages carry the name and place of the node, so that a
 * failure leads to the content at fault.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "core/TextParsing.h"
#include "data/tables/GameDataManager.h"
#include "driver/bot/Hazards.h"
#include "driver/bot/Terrain.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/host/Screen.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Group.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/DeadTrigger.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/enemies/HandleDeadUITrigger.h"
#include "gameplay/level/BridgeMono.h"
#include "gameplay/level/LevelPassTrigger.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/pickups/PlayerAddProp.h"
#include "gameplay/player/Player.h"
#include "gameplay/props/AdornManager.h"
#include "gameplay/props/NavMono.h"
#include "gameplay/traps/OnceFloorTrigger.h"
#include "gameplay/traps/TrapComp.h"
#include "gameplay/traps/TrapNavRebuild.h"
#include "gameplay/weapons/AttackBulletManager.h"
#include "gameplay/weapons/Bullet.h"
#include "minigames/wheel/WheelOdds.h"
#include "play/GameTest.h"
#include "resources/camera/CameraCtr.h"
#include "screens/hud/MainWindow.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {
namespace {

using engine::BoxCollider;
using engine::BuiltIn;
using engine::ClipPlayer;
using engine::Content;
using engine::LayerNamed;

/// What the logic takes for granted about the content. A failure names the file, and the node in it.
class ShippedContent : public GameTest {
 protected:
  static constexpr float kBridgeWidth = 3;
  static constexpr Vec3 kBench{100, 0, 0};  ///< Clear of the level that is being played.

  ShippedContent() {
    Start();
    driver->Wait(0.5F);
  }

  static GameDataManager& Tables() { return GameDataManager::Instance(); }
  static bool IsModel(const std::string& name) { return BuiltIn().ReadFile("Models/" + name + ".json").has_value(); }
  // Throws when the file cannot be read, which fails the test that asked for it.
  static Content Read(std::string_view path) { return BuiltIn().ReadContent(path).value(); }

  /// A template as it is written, with nothing run on it.
  static Node& Inspect(const std::string& path) {
    const auto source = BuiltIn().Load<engine::Template>(path);
    Node* node = source ? source->InstantiateInactive(nullptr) : nullptr;
    // Throwing lets callers use the reference at once, and the engine's last recorded fault tells
    // why the template did not load.
    if (!node) throw std::runtime_error(engine::FirstFaults().back());
    return *node;
  }

  /// Checks a model with its colliders in place.
  static void OnBench(const std::string& model, const Delegate<void(Node&)>& check) {
    SCOPED_TRACE(model);
    Node& node = Inspect("Models/" + model);
    // The checks below measure along the world's axes, so a turned or scaled root would falsify
    // their distances.
    EXPECT_TRUE(node.Scale() == kOne && node.Forward() == kForward) << "the root is turned or scaled";
    // The model is moved before it is switched on, so that its colliders come to life on the bench
    // and not in the level being played.
    node.SetPosition(kBench);
    node.SetActive(true);
    check(node);
    node.SetActive(false);
    node.Destroy();
  }

  static std::vector<std::string> Zones() {
    std::vector<std::string> zones;
    for (const std::string& path : BuiltIn().List("Models/level/", ".json")) {
      // The folder holds bridges as well as zones, told apart only by the end of the name. A path
      // such as Models/level/zone_spikeway is cut down to zone_spikeway.
      if (!path.ends_with("Bridge")) zones.push_back(path.substr(path.rfind('/') + 1));
    }
    return zones;
  }

  static std::string Where(const Node& node) {
    // Taking the bench away gives the coordinates as they are in the template: a node at world x
    // 103.5 is reported at 3.5.
    const Vec3 at = node.Position() - kBench;
    return fmt::format("{} at x {:.1f}, z {:.1f}", node.Path(), at.x, at.z);
  }

  static bool IsFirmFloor(const Vec3& point) {
    const std::optional<Floor> floor = Floor::At(point);
    // Floor that moves or breaks does not count, since it may be gone when the player gets there.
    return floor && !floor->mover && !floor->isBrittle;
  }

  static bool HasTag(const Node& node, int tag) {
    const auto* tags = node.Get<DataComponent>();
    // A tag holds only with a value above 0. A node without the component, or with a 0 in it, is
    // untagged.
    return tags && tags->GetIntData(tag) > 0;
  }

  static Terrain WaysFromTheEntrance(Node& zone) {
    // Half a unit inside the zone, since on the bench there is no bridge to carry the floor on
    // behind the edge.
    const Vec3 entrance = zone.At("start").Position() + kForward / 2.0F;
    Terrain terrain(zone, entrance);
    // The survey has to run before any cost is asked for. It takes in the hazards, so a place
    // behind one may count as out of reach.
    terrain.Survey(entrance, Hazards(zone));
    return terrain;
  }

  static void CheckFloorsAndTriggers(Node& piece) {
    for (const Collider* collider : piece.GetAllInChildren<Collider>(Inactive::Include)) {
      const Node& node = collider->node();
      const bool isGround = kGroundMask.Has(node.Layer());
      // Holds both ways: ground without the trigger fails, and so does the trigger on anything
      // that is not ground.
      EXPECT_EQ(isGround, node.Has<DeadTrigger>()) << Where(node);
      if (isGround) {
        // Pieces of floor must lie level at height 0, so that they join without a step.
        EXPECT_NEAR(node.Position().y, 0, 0.02) << Where(node);
        EXPECT_NEAR(node.Up().y, 1, 1e-4) << Where(node);
      }
      if (node.Has<PlayerAddProp>() || node.Has<EnemyGeneratorTrigger>() || node.Has<DataComponent>()) {
        // The scene test checks that this layer meets the player's alone. On another layer these
        // triggers might miss him or react to others.
        EXPECT_EQ(node.Layer(), LayerNamed("Pickup")) << Where(node);
      }
    }
  }

  static void CheckWayInAndOut(Node& zone) {
    const Vec3 start = zone.At("start").Position();
    const Vec3 end = zone.At("end").Position();
    // A bridge is 3 wide, so 1.3 to either side lies just inside its edges at 1.5. Firm floor is
    // needed right behind the seam at the start and right before the one at the end.
    for (const float x : {-1.3F, 0.0F, 1.3F}) {
      EXPECT_TRUE(IsFirmFloor(start + Vec3(x, 0, 0.15F))) << "a gap at the start";
      EXPECT_TRUE(IsFirmFloor(end + Vec3(x, 0, -0.15F))) << "a gap at the end";
    }
    std::vector<const Node*> markers;
    zone.Walk([&](const Node& node) {
      if (HasTag(node, DataComponent::kLoadNext)) markers.push_back(&node);
    });
    // The lines below index the first marker, so the test of this zone has to stop here when there
    // is none.
    ASSERT_EQ(markers.size(), 1U) << "load-next markers";
    EXPECT_LT(Distance(markers[0]->Position(), start), 0.5F) << "the marker can be walked round";
    // Wider than the bridge, so that nobody can cross without touching it.
    EXPECT_GT(markers[0]->Require<BoxCollider>().Size().x, kBridgeWidth);
    for (const auto* floor : zone.GetAllInChildren<DeadTrigger>()) {
      const auto* surface = floor->node().GetInParents<engine::NavSurface>();
      EXPECT_TRUE(surface && surface->node().Has<NavMono>()) << "no navigation on " << Where(floor->node());
    }
  }

  static void CheckEnemies(Node& zone, const Terrain& ways) {
    // A multiset keeps count of repeats. A group that no generator lists gives 0 and its enemies
    // would never come; one listed twice gives 2. Only 1 passes.
    std::multiset<const Node*> listed;
    for (const auto* generator : zone.GetAllInChildren<EnemyNodeGenerator>()) {
      for (const Ref<Node>& group : generator->enemyGroupList) listed.insert(group.Get());
    }
    int count = 0;
    ForEachSpawnNode(zone, Inactive::Skip, [&](Node& spawn) {
      ++count;
      // The name of a spawn node is also the name of the enemy's model, so a misspelt node would
      // have nothing to spawn.
      EXPECT_TRUE(IsModel("Enemy/" + spawn.Name()) && spawn.ChildCount() == 0) << Where(spawn);
      EXPECT_EQ(listed.count(spawn.Parent()), 1U) << "generators of " << Where(spawn);
      EXPECT_TRUE(Floor::At(spawn.Position()) && ways.Approach(spawn.Position(), 0.7F)) << "no way to " << Where(spawn);
    });
    EXPECT_THAT(count, testing::AllOf(testing::Ge(1), testing::Le(200)));

    // An ambush that could be missed would keep the door shut.
    for (const auto* ambush : zone.GetAllInChildren<EnemyGeneratorTrigger>()) {
      const auto& wire = ambush->node().Require<BoxCollider>();
      const Vec3 middle = ambush->node().PointToWorld(wire.Center());
      // The wire has to lie inside the zone, at least one unit before the way out, so that it is
      // crossed before the door.
      EXPECT_TRUE(middle.z > zone.At("start").Position().z && middle.z < zone.At("end").Position().z - 1);
      // Both ends of the wire must hang over the void. One that is 8 wide is probed 4 to either
      // side of its middle, and floor at either end would offer a way round it.
      for (const float side : {-0.5F, 0.5F}) EXPECT_FALSE(Floor::At(middle + kRight * (wire.Size().x * side)));
    }
  }

  static void CheckLootAndScenery(Node& zone, const Terrain& ways) {
    zone.At("props").Walk([&](const Node& item) {
      const bool isHostage = HasTag(item, DataComponent::kHostage);
      if (!isHostage && !item.Has<PlayerAddProp>()) return;
      // The bot's own map decides what can be reached, so loot across a gap fails here as it would
      // for the bot.
      EXPECT_LT(ways.CostTo(item.Position()), Terrain::kNoWay) << "no way to " << Where(item);
      if (!isHostage) return;
      // The value of the tag does double duty: above 0 it marks a hostage, and it is also the
      // number in the name of the model.
      const double who = item.Require<DataComponent>().GetFloatData(DataComponent::kHostage);
      EXPECT_TRUE(IsModel(fmt::format("seed/seed_eft{}", who))) << Where(item);
    });
    // One that touched its own zone would vanish before the player's eyes.
    for (Node* slot : zone.At("adornRoot").Children()) {
      EXPECT_TRUE(AdornManager::Singleton().GetAdornbean(slot->Require<DataComponent>().datas.at(0).id));
      // Runs the game's own check for room. The slot staying switched on is the sign that its
      // scenery may stay.
      AdornManager::Singleton().HandleAdornVisble(slot);
      EXPECT_TRUE(slot->IsActiveSelf()) << "no room for " << Where(*slot);
    }
  }

  /// The first node of that name in a template as it is written, searching its children depth first.
  static std::optional<Content> WrittenNode(const Content& node, std::string_view name) {
    // A node need not carry a name, so the key is looked for before it is read. Without a match in
    // the whole tree the result is empty, which callers have to test.
    if (node.Find("name") && node["name"].AsText() == name) return node;
    if (!node.Find("children")) return std::nullopt;
    for (const Content& child : node["children"].Items()) {
      if (auto found = WrittenNode(child, name)) return found;
    }
    return std::nullopt;
  }

  /// Whether a touch at this point of the window, as a fraction of its size from the top left, would land on the UI.
  static bool IsOverUi(const Vec2& fraction) {
    const Vec2 point = Service<engine::Viewport>().WindowSize() * fraction;
    // The fraction is measured from the top, so the point is flipped into the screen's own
    // direction before the router sees it.
    return Service<engine::TouchRouter>().IsOverUi(engine::TheScreen().Flip(point));
  }

  static bool IsOverUi(const engine::Widget& widget) {
    // Only the middle of the widget is probed, and it passes from widget to stage to screen
    // coordinates, since the router works in the last.
    const Vec2 middle = widget.PointToStage(widget.Size() * 0.5F);
    return Service<engine::TouchRouter>().IsOverUi(Service<engine::Viewport>().StageToScreen(middle));
  }

  /// Starts the first level, every zone of which is this one, and returns its first zone once the player stands at
  /// its way in.
  Node& PlayIn(const std::string& name) {
    const std::vector<std::string> zones = Zones();  // Only a running game can list them.
    Kill();
    files = std::make_shared<engine::MemorySource>();
    for (const std::string& other : zones) {
      if (other == name) continue;
      // Every other zone becomes a template based on this one. With zone_spikeway wanted, their
      // files hold {"base": "Models/level/zone_spikeway"}, so whichever zone the level picks, the
      // same one is built.
      AddFile("Models/level/" + other + ".json", fmt::format(R"({{"base": "Models/level/{}"}})", name));
    }
    WriteSave({});
    Start();
    TapWhenShown("touchBeginLoader");
    return *PushGameCtr::Singleton().GetLevelObj(1, 0);
  }

  static float ClipLength(Node& figure, const std::string& clip) {
    const engine::ClipState* state = figure.GetInChildren<ClipPlayer>(Inactive::Include)->Find(clip);
    // A missing clip has length 0, so a single comparison catches both a clip that is absent and
    // one that is too short.
    return state ? state->Length() : 0;
  }
};

TEST_F(ShippedContent, EveryTemplateLoads) {
  // The exception is caught path by path, so one broken template does not hide the others.
  for (const std::string& path : BuiltIn().List("Models/", ".json")) EXPECT_NO_THROW(Inspect(path).Destroy()) << path;
}

TEST_F(ShippedContent, EveryZoneCanBeEnteredClearedAndLeft) {
  for (const std::string& name : Zones()) {
    OnBench("level/" + name, [](Node& zone) {
      CheckFloorsAndTriggers(zone);
      CheckWayInAndOut(zone);

      // Gates are taken away before the ways are mapped, so that what lies behind them counts as
      // within reach.
      for (const auto* gate : zone.GetAllInChildren<TrapNavRebuild>()) gate->node().SetActive(false);
      const Terrain ways = WaysFromTheEntrance(zone);
      CheckEnemies(zone, ways);
      CheckLootAndScenery(zone, ways);

      // The tiles drop only after the enemies and the loot have been checked with them in place.
      // The second map then asks whether a player who comes back over fallen tiles can still get
      // out.
      for (const auto* tile : zone.GetAllInChildren<OnceFloorTrigger>()) tile->node().SetActive(false);
      EXPECT_LT(WaysFromTheEntrance(zone).CostTo(zone.At("end").Position() - kForward / 2.0F), Terrain::kNoWay)
          << "no way out once the tiles have fallen";
    });
  }
}

// A zone of damaged content may put its way out anywhere; the bot's map of it must still fit, and still be of use.
TEST_F(ShippedContent, TheBotMapsAZoneWhoseWayOutIsFarOffOrNowhereAroundThePlayer) {
  OnBench("level/" + Zones().front(), [](Node& zone) {
    // A point two units in must stay reachable whatever the end says, which shows that the map
    // still covers the ground round the player. Not-a-number is among the values because it fails
    // every comparison.
    const Vec3 ahead = zone.At("start").Position() + kForward * 2.0F;
    for (const float far : {1e7F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
      zone.At("end").SetPosition(Vec3(far, 0, -far));
      EXPECT_LT(WaysFromTheEntrance(zone).CostTo(ahead), Terrain::kNoWay) << far;
    }
  });
}

// A player who cannot see what keeps the door shut wanders in front of it. So from somewhere on the way through a
// zone, from the bridge that leads in to the door, with the camera following as it does, each enemy that the door
// waits for is on the screen. The start bridge is the shortest way in.
TEST_F(ShippedContent, EveryEnemyThatHoldsTheDoorShutComesIntoViewOnTheWayThroughItsZone) {
  constexpr float kPace = 4.0F / 60;  // A run, a frame at a time.
  constexpr float kEdge = 0.08F;      // Of the screen on each side, where the HUD or a finger may hide a figure.
  for (const std::string& name : Zones()) {
    SCOPED_TRACE(name);
    Node& zone = PlayIn(name);
    // Nobody may end the walk early by killing the player.
    Player::Singleton->SetUndeadTime(1000);
    std::vector<const Node*> unseen;
    ForEachSpawnNode(zone, Inactive::Skip, [&unseen](Node& spawn) { unseen.push_back(&spawn); });
    const auto lookRound = [&unseen] {
      const engine::Camera& camera = *engine::Camera::Main();
      const Vec2 screen = engine::TheScreen().Size();
      // A spawn leaves the list the first time it is in view and never comes back to it. What
      // remains after the walk was at no moment on the screen.
      std::erase_if(unseen, [&](const auto& spawn) {
        const Vec3 seen = camera.WorldToScreen(spawn->Position() + kUp / 2.0F);
        const Vec2 fraction = Vec2(seen) / screen;
        // A positive z means in front of the camera; points behind it could still land within the
        // screen's bounds. With 0.08 cut from each side of a screen 1000 wide, x must lie between
        // 80 and 920.
        return seen.z > 0 && std::min(fraction.x, fraction.y) > kEdge && std::max(fraction.x, fraction.y) < 1 - kEdge;
      });
    };

    const Vec3 door = zone.At("end").Position() - kForward / 2.0F;
    const auto here = [] { return Player::Singleton->node().Position(); };
    Terrain terrain(zone, here());
    const Hazards hazards(zone);
    // Both loops are bounded, so a route that leads nowhere ends in the check on the distance and
    // does not hang.
    for (int leg = 0; leg < 500 && Distance(here(), door) > 0.2F; ++leg) {
      terrain.Survey(here(), hazards);
      const Vec3 next = terrain.NextToward(door);
      for (int frame = 0; frame < 60 && Distance(here(), next) > 0.01F; ++frame) {
        const Vec3 way = Flat(next) - Flat(here());
        // The step is capped at the distance left, so the player never overshoots. From 1 unit
        // away he moves 0.067, and from 0.03 away he lands on the point.
        Player::Singleton->MoveTo(Flat(here()) + way * std::min(1.0F, kPace / Length(way)));
        driver->RunFrame();
        lookRound();
      }
    }
    // If the walk broke off, the enemies beyond that place are reported too, so this is the
    // failure to look at first.
    EXPECT_LT(Distance(here(), door), 0.2F) << "the way to the door";
    for (const Node* spawn : unseen) {
      const Vec3 at = spawn->Position() - zone.Position();
      ADD_FAILURE() << fmt::format("{} at x {:.1f}, z {:.1f} is never seen", spawn->Name(), at.x, at.z);
    }
  }
}

// A belt of the spikeway glows before it strikes. A player who notices only half a second after it starts, just as
// he steps on, and whom the crowd slows to 1.4 s for the crossing, is still over it in time.
TEST_F(ShippedContent, ASpikeBeltGlowsInTimeForAPlayerWhoSeesItLateToGetOverIt) {
  constexpr float kLateBy = 0.5F;
  constexpr float kCrossing = 1.4F;  // From touching the red to clear of the sting.
  constexpr float kClear = 0.05F;
  Node& zone = PlayIn("zone_spikeway");
  driver->Wait(2);  // The crowd comes one a frame; then it goes, so that nobody knocks the player about.
  // Copied first, because destroying an enemy may take it out of the very list that is being
  // walked.
  const std::vector<Ref<Enemy>> crowd(EnemyGenerator::Singleton().Enemies(0).begin(),
                                      EnemyGenerator::Singleton().Enemies(0).end());
  for (const Ref<Enemy>& enemy : crowd) enemy->DestroySelf();
  Player& player = *Player::Singleton;
  const float radius = player.node().Require<engine::CapsuleCollider>().Radius();
  const auto isDead = [&player] { return player.state == Player::PlayerState::dead; };

  std::vector<TrapComp*> belts = zone.GetAllInChildren<TrapComp>();
  ASSERT_EQ(belts.size(), 3U);
  for (TrapComp* belt : belts) {
    const Node& warning = belt->node().At("warning");
    const Node& sting = belt->node().At("sting");
    const Vec3 middle = belt->node().Position();
    const auto isGlowing = [&warning] { return warning.Scale().x > 0; };
    // The red grows while it warns, so its size is read at the strike. Half of it and half of the
    // sting are the distances from the middle used below.
    ASSERT_TRUE(driver->WaitUntil([&sting] { return sting.IsActive(); }, 10));
    const float red = warning.Scale().z / 2;  // All of it shows as it strikes.
    const float bite = sting.Require<BoxCollider>().Size().z / 2;

    // His near side just touches the edge of the red, the last place where he is still off the
    // belt.
    player.MoveTo(middle - kForward * (red + radius));
    // First the current glow has to go, then a new one begins. Without the first wait he might set
    // out in the middle of a glow, with an unknown part of the warning gone.
    ASSERT_TRUE(driver->WaitUntil([&] { return !isGlowing(); }, 10));
    ASSERT_TRUE(driver->WaitUntil(isGlowing, 10));
    driver->Wait(kLateBy);
    // From touching the red on one side to being clear of the sting on the other. With red 1, bite
    // 0.8 and radius 0.3 that is 1 + 0.8 + 0.6 + 0.05 = 2.45, walked in 1.4 s at 1.75 units a
    // second.
    const float way = red + bite + 2 * radius + kClear;
    // Each turn runs one frame and advances by one fixed step's share, so the crossing takes the
    // planned time.
    for (float walked = 0; walked < way && !isDead(); walked += way / kCrossing * kFixedStep) {
      player.MoveTo(middle + kForward * (walked - red - radius));
      driver->RunFrame();
    }
    driver->WaitUntil([&] { return sting.IsActive() || isDead(); }, 10);
    // One more frame lets the contact with the sting take effect before he is checked.
    driver->RunFrame();
    EXPECT_FALSE(isDead()) << "caught on the belt at z " << middle.z - zone.Position().z;
    // A dead player would fail on the belts that follow as well and blur which one caught him.
    if (isDead()) return;
  }
  // The counter-check: if standing still were harmless too, surviving the crossings would prove
  // nothing.
  player.MoveTo(belts.back()->node().Position());
  EXPECT_TRUE(driver->WaitUntil(isDead, 10)) << "one who stays on a belt is caught";
}

// A crowd that springs out of the ground at the player's side shoves him off before he knows it is there. So the
// holes of an ambush stir from a wire on the way in, some steps before the wire that lets the crowd out, and stop
// once it is out; and none of the crowd comes out within reach of that wire.
TEST_F(ShippedContent, AnAmbushStirsItsHolesFirstAndSpringsOutOfReach) {
  constexpr float kStirsAhead = 2;  // Units walked from the stirring to the springing.
  constexpr float kOutOfReach = 3.3F;
  std::vector<std::string> withAmbushes = Zones();
  // The zones with an ambush are picked out beforehand from their templates, so that only those
  // cost a new start of the game.
  std::erase_if(withAmbushes, [](const std::string& name) {
    Node& written = Inspect("Models/level/" + name);
    const bool hasAmbush = !written.GetAllInChildren<EnemyGeneratorTrigger>(Inactive::Include).empty();
    written.Destroy();
    return !hasAmbush;
  });
  int ambushes = 0;
  for (const std::string& name : withAmbushes) {
    SCOPED_TRACE(name);
    Node& zone = PlayIn(name);
    Player& player = *Player::Singleton;
    player.SetUndeadTime(1000);
    driver->Wait(1);  // Those who are there from the start come one a frame.
    const auto standAt = [&](float z) {
      // The middle may be a gap at this depth, so places to either side are tried until one has
      // firm floor. The short wait gives the trigger time to notice the player.
      for (const float x : {0.0F, 1.5F, -1.5F, 3.3F, -3.3F}) {
        const Vec3 point = zone.Position() + Vec3(x, 0, z);
        if (!IsFirmFloor(point)) continue;
        player.MoveTo(point);
        driver->Wait(0.1F);
        return;
      }
      ADD_FAILURE() << "no floor across z " << z;
    };

    for (EnemyGeneratorTrigger* ambush : zone.GetAllInChildren<EnemyGeneratorTrigger>()) {
      ++ambushes;
      Node& wire = ambush->node();
      const float springsAt = wire.PointToWorld(wire.Require<BoxCollider>().Center()).z - zone.Position().z;
      float nearest = std::numeric_limits<float>::infinity();
      for (const Ref<Node>& group : ambush->enemyGroupList) {
        for (const Node* spawn : group->Children()) {
          // Only the distance along the way counts. With the wire at 12 and a hole at 15.5 it is
          // 3.5, which is enough; a hole at 14 would be too near, however far to the side.
          nearest = std::min(nearest, std::abs(spawn->Position().z - zone.Position().z - springsAt));
        }
      }
      EXPECT_GE(nearest, kOutOfReach) << "from the wire at z " << springsAt;
      Node* warning = wire.Find("lurking/warning");
      // Stops here when there is no warning, since the lines below read through the pointer.
      ASSERT_TRUE(warning) << "nothing stirs before the wire at z " << springsAt;
      const Node& stir = warning->At("stir");
      const float stirsAt = warning->PointToWorld(warning->Require<BoxCollider>().Center()).z - zone.Position().z;
      EXPECT_GE(springsAt - stirsAt, kStirsAhead);

      EXPECT_FALSE(stir.IsActive()) << "before the player comes";
      // The count is taken with the first crowd already out. It must not change at the warning and
      // must grow at the wire, which proves that the two are separate triggers.
      const int before = State().enemies;
      standAt(stirsAt);
      EXPECT_TRUE(stir.IsActive());
      EXPECT_EQ(State().enemies, before) << "out already";
      standAt(springsAt);
      EXPECT_GT(State().enemies, before);
      EXPECT_FALSE(stir.IsActive()) << "once they are out";
      // Lets the rest of the crowd come out, so that latecomers do not spoil the count for the
      // next ambush.
      driver->Wait(1);
    }
  }
  // Guards against an empty pass: without ambushes in the zones, the loops above would check
  // nothing.
  EXPECT_GE(ambushes, 3);
}

TEST_F(ShippedContent, ABridgeHasItsDoorThenItsPassBoxThenFirmFloor) {
  for (const std::string name : {"startBridge", "LevelBridge", "endBridge"}) {
    OnBench("level/" + name, [&name](Node& bridge) {
      CheckFloorsAndTriggers(bridge);
      EXPECT_TRUE(IsFirmFloor(bridge.Position()));
      EXPECT_FALSE(bridge.FindIf([](const Node& node) { return HasTag(node, DataComponent::kLoadNext); }));
      // Each kind of bridge has a node of its own that must be there: the place of the player, the
      // camera for the win, or the end that the next piece joins.
      EXPECT_TRUE(bridge.Find(name == "startBridge" ? "playerPos" : name == "endBridge" ? "winCamera" : "end"));
      // What follows is about the door, and the start bridge is not checked for one.
      if (name == "startBridge") return;

      Node& door = bridge.GetInChildren<EndDoorMono>(Inactive::Include)->node();
      // The door may be written as switched off, so it is looked up among inactive nodes too and
      // switched on for the rays to meet it.
      door.SetActive(true);
      const Vec3 before = bridge.At("start").Position() + Vec3(0, 0.5F, -1);
      const float pass = bridge.At("gamePassCheck").Position().z;
      for (const float x : {-1.4F, 0.0F, 1.4F}) {
        // The rays see only the door's layer and reach no farther than the pass box. A hit
        // therefore shows both that the door spans the bridge there and that it stands before the
        // box.
        const auto hit = Service<engine::Physics>().RayCast(before + kRight * x, kForward, pass - before.z,
                                                            engine::LayerMask::Of(door.Layer()));
        EXPECT_TRUE(hit) << "the door lets the player by at x " << x;
      }
      if (name == "LevelBridge") {
        // The box lies before the bridge's origin, which was found above to be firm floor, so the
        // player passes the level before he stands there.
        EXPECT_LT(pass, bridge.Position().z);
      }
    });
  }
}

TEST_F(ShippedContent, TheSceneIsSetForLaunch) {
  Node& scene = Inspect("scene");
  std::vector<std::string> awake;
  // Notes the components in the order of the walk and leaves out what is switched off. Both matter
  // below: the order for the camera and Launch, the gaps for FingerCtr.
  const auto note = [&awake](const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) awake.emplace_back(node.ComponentAt(i).ClassName());
  };
  for (Node* child : scene.Children()) {
    if (child->IsActiveSelf()) child->Walk(note, Inactive::Skip);
  }
  EXPECT_THAT(awake, testing::IsSupersetOf({"Player", "DebugTool", "VelmoraUI", "SoundManager", "BuffConfig",
                                            "ModelCtr", "SkinUI", "CameraCtr", "Launch"}));
  EXPECT_THAT(awake, testing::Not(testing::Contains("FingerCtr")));
  // The camera's component has to come before the one that launches the game.
  EXPECT_LT(std::ranges::find(awake, "CameraCtr"), std::ranges::find(awake, "Launch"));
  for (const char* panel : {"WinPanel", "LosePanel", "ChestPanel", "WeaponPanel", "ShopPanel", "WheelPanel"}) {
    EXPECT_FALSE(scene.At("Canvas").At(panel).IsActiveSelf()) << panel;
  }
  for (const char* shelf : {"weapon", "skin", "motion"}) {
    EXPECT_TRUE(scene.At("Canvas/ShopPanel").At(shelf).IsActiveSelf()) << "the shop's " << shelf << " shelf is off";
  }
  EXPECT_NE(scene.GetInChildren<Player>(Inactive::Include)->node().Parent(), &scene) << "the player has no parent";
  // The handler is named by text in the file, so it is read from there. A renamed one would
  // otherwise leave the button dead without any fault on loading.
  const std::optional<Content> ultimate = WrittenNode(Read("Canvas/HudButtons"), "skillButton");
  ASSERT_TRUE(ultimate);
  EXPECT_EQ((*ultimate)["components"]["CanvasButton"]["onClick"].AsText(), "SkillButtonDown");

  // The rig keeps its authored offset from the player, so from there the player must stand in the middle of the view.
  Node& rig = scene.GetInChildren<CameraCtr>(Inactive::Include)->node();
  const auto& lens = *rig.GetInChildren<engine::Camera>(Inactive::Include);
  // The player is taken to stand at the origin, and the camera looks at a point half a unit above
  // his feet. For a field of view of 40 degrees, the aim may be off by less than 10.
  const Vec3 towardPlayer = kUp * 0.5F - rig.Position();
  EXPECT_LT(engine::AngleBetween(lens.node().Forward(), towardPlayer), lens.fieldOfView / 4);
  for (const auto* kill : scene.GetAllInChildren<HandleDeadUITrigger>(Inactive::Include)) {
    const Vec3 size = kill->node().Require<BoxCollider>().Size();
    // The top of the volume has to stay under -2, well below the floors at 0, so that only someone
    // who has fallen touches it. Centred at -10 and 10 high, it would end at -5.
    EXPECT_LT(kill->node().Position().y + size.y / 2, -2);
    EXPECT_GT(std::min(size.x, size.z) / 2, 150) << "three long zones would reach past the kill volume";
  }

  const engine::PhysicsRules& rules = Service<engine::PhysicsWorld>().Rules();
  // Equality, not mere inclusion: pickups meet the player's layer and no other.
  EXPECT_EQ(rules.meets.at(LayerNamed("Pickup")), engine::LayerMask::Of(LayerNamed("Player")));
  for (const char* folder : {"Models/Bullet/", "Models/weapon/"}) {
    for (const std::string& path : BuiltIn().List(folder, ".json")) {
      for (const Bullet* volume : Inspect(path).GetAllInChildren<Bullet>(Inactive::Include)) {
        // A weapon's volumes must pass through the player, or he would be hit by his own blows.
        EXPECT_FALSE(rules.Meet(volume->node().Layer(), LayerNamed("Player"))) << volume->node().Path();
      }
    }
  }
}

TEST_F(ShippedContent, TouchesReachOnlyWhatListensForThem) {
  EXPECT_TRUE(State().FindControl("touchBeginLoader"));
  driver->Tap("touchBeginLoader");
  driver->Wait(0.3F);
  ASSERT_EQ(State().battle, "Running");
  EXPECT_FALSE(State().FindControl("touchBeginLoader")) << "a tap in battle would start it again";
  const engine::Group& page = *UIManager::Singleton().GetWindow(WinResConfig::MainWindow.comName)->ContentPane();
  // These labels lie over the battle and only show something, so a touch on them has to fall
  // through to the game.
  for (const char* label : {"subLevel", "goldBtn", "greenCoin3Btn", "combo"}) {
    EXPECT_FALSE(IsOverUi(page.At<engine::Widget>(label))) << label << " would swallow the start of a drag";
  }
  // Either stick, the one that follows the finger and the one that the window can be told to show, lets the next drag
  // begin where it is.
  UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainWindow::kShowJoystick, 1);
  const Vec2 finger{0.5F, 0.6F};
  driver->Down(Service<engine::Viewport>().WindowSize() * finger);
  driver->Move(Service<engine::Viewport>().WindowSize() * (finger + Vec2(0.05F, 0)));
  driver->Wait(0.2F);
  // Asked while the finger is still down, because that is when the stick stands under it.
  EXPECT_FALSE(IsOverUi(finger));
  EXPECT_FALSE(IsOverUi(page.At<engine::Widget>("joystick")));
  driver->Up();

  // Over the battle, where nothing else takes the touches that these screens must keep from the game.
  for (const auto& window : {WinResConfig::SlotWindow, WinResConfig::FruitWindow, WinResConfig::SettingWindow,
                             WinResConfig::GameEndWindow}) {
    // The spot must be free before each window opens. Otherwise the checks below could pass thanks
    // to a leftover from the window before.
    ASSERT_FALSE(IsOverUi({0.5F, 0.5F}));
    UIManager::Singleton().OpenWindow(window.comName, UILayer::HUD);
    driver->Wait(0.6F);
    // Twelve points from edge to edge, since a window whose content is smaller than the screen
    // would let touches by at the rim.
    for (const float x : {0.02F, 0.5F, 0.98F}) {
      for (const float y : {0.02F, 0.3F, 0.7F, 0.98F}) {
        EXPECT_TRUE(IsOverUi({x, y})) << window.comName << " lets a touch by at " << x << ", " << y;
      }
    }
    UIManager::Singleton().CloseWindow(window.comName);
    driver->Wait(0.3F);
  }
}

TEST_F(ShippedContent, EveryFigureHasItsClipsAndTheyAreLongEnough) {
  for (const t_skinBean& skin : Tables().t_skinContainer.list) {
    Node& figure = Inspect("Models/" + skin.m_model);
    for (const t_motionBean& motion : Tables().t_motionContainer.list) {
      EXPECT_GT(ClipLength(figure, motion.m_animName), 0) << skin.m_model << " " << motion.m_animName;
    }
    for (const t_weaponBean& weapon : Tables().t_weaponContainer.list) {
      SCOPED_TRACE(skin.m_model + " with " + weapon.m_model);
      for (const char* clip : {"idle", "walk", "hitback", "attack", "skill"}) {
        // The name of a clip is the action followed by the weapon's own ending, so each skin needs
        // the whole set again for each ending: an ending of 2 asks for idle2, walk2 and so on.
        EXPECT_GT(ClipLength(figure, clip + weapon.m_anim), 0.3F) << clip;
      }
      const auto& volumes = Inspect("Models/weapon/" + weapon.m_model).Require<AttackBulletManager>();
      for (const int id : {weapon.m_skill1, weapon.m_skill2}) {
        const SkillInfo* skill = volumes.GetBulletInfo(id);
        ASSERT_TRUE(skill && Tables().t_skillContainer.GetBean(id)) << "skill " << id;
        // A skill's volume either sits on the weapon or is a template of its own, named in the
        // skill's info. Either way its kind of movement decides which lifetime is right.
        const Bullet& main = skill->bullet ? *skill->bullet : Inspect("Models/" + skill->bInfo.model).Require<Bullet>();
        if (main.moveType == BulletAnimType::rotateAroundRole) {
          // A volume that circles the player must last at least as long as the swing that it
          // belongs to.
          EXPECT_GE(skill->liveTime, ClipLength(figure, "skill" + weapon.m_anim));
        } else if (main.moveType == BulletAnimType::moveThreeWeaponRotateFollow) {
          EXPECT_TRUE(skill->liveTime == 0 || skill->liveTime >= 5);
        }
      }
    }
  }
  for (const std::string& path : BuiltIn().List("Models/Enemy/", ".json")) {
    Node& enemy = Inspect(path);
    for (const char* clip : {"init", "walk", "enter", "struggle"}) EXPECT_GT(ClipLength(enemy, clip), 0.3F) << path;
    EXPECT_GT(ClipLength(enemy, "down"), 0.5F) << path;
  }
}

TEST_F(ShippedContent, TheTablesNameWhatExistsAndUseEveryZone) {
  const auto constant = [](int id) -> const t_anythingBean& { return *Tables().t_anythingContainer.GetBean(id); };
  for (const int id : {2, 7, 9}) EXPECT_GT(constant(id).m_value, 0) << "constant " << id;
  // One of the two is 0 and the other 1, in either order.
  EXPECT_THAT((std::array{constant(5).m_value, constant(8).m_value}), testing::UnorderedElementsAre(0, 1));

  std::set<std::string> gold;
  for (const int id : {ConfigID::GoldZonesA, ConfigID::GoldZonesB}) {
    // A set, so a zone that stands in both gold lists counts once.
    for (const std::string_view name : Split(constant(id).m_text, ',')) gold.emplace(name);
  }
  std::vector<std::string> drawn(gold.begin(), gold.end());
  std::array<int, 4> byHardness{};
  for (const t_zoneBean& zone : Tables().t_zoneContainer.list) {
    drawn.push_back(zone.m_name);
    // Only zones with a weight above 0 count. A hardness outside 0 to 3 makes at() throw, which
    // fails the test.
    byHardness.at(zone.m_hard) += zone.m_weight > 0 ? 1 : 0;
  }
  // A vector with repeats kept: a zone in both the table and a gold list appears twice and fails,
  // as does one that is in neither.
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(Zones())) << "each is in the zone table or a gold list";
  // No drawable zone may have hardness 0, while 1 needs at least three and 2 and 3 at least one
  // each.
  EXPECT_THAT(byHardness, testing::ElementsAre(0, testing::Ge(3), testing::Ge(1), testing::Ge(1)));

  std::set<std::string> handPicked;
  for (const t_levelBean& level : Tables().t_levelContainer.list) {
    SCOPED_TRACE(fmt::format("level {}", level.m_t_id));
    EXPECT_EQ(level.m_type == 2, level.m_t_id % 5 == 0);
    // With the line above, this ties three things together: each fifth level is of type 2, and
    // exactly those levels open with a zone from a gold list.
    EXPECT_EQ(level.m_type == 2, gold.contains(level.m_small1));
    EXPECT_TRUE(IsModel("Adorn/" + level.m_bridgeAdornModel) && IsModel("LevelItem/" + level.m_groundModel));
    EXPECT_TRUE(IsNone(level.m_tipIcon) || BuiltIn().ReadFile("UI/Main/" + level.m_tipIcon + ".png"));
    for (const std::string& zone : {level.m_small1, level.m_small2, level.m_small3}) {
      if (!IsNone(zone)) handPicked.insert(zone);
    }
  }
  EXPECT_THAT(handPicked, testing::UnorderedElementsAreArray(Zones())) << "the playthrough counts on it";
  for (const t_adornBean& row : Tables().t_adornContainer.list) {
    // The number inside the model has to agree with its row, because the scenery check looks
    // models up by that number.
    EXPECT_EQ(Inspect("Models/Adorn/" + row.m_name).Require<DataComponent>().datas.at(0).id, row.m_t_id) << row.m_name;
  }

  const auto& weapons = Tables().t_weaponContainer.list;
  EXPECT_LE(weapons.at(0).m_unlockLevel, 1);
  // Sorted by number and by unlock level alike, so a weapon with a higher number never comes
  // earlier.
  EXPECT_TRUE(std::ranges::is_sorted(weapons, {}, &t_weaponBean::m_t_id));
  EXPECT_TRUE(std::ranges::is_sorted(weapons, {}, &t_weaponBean::m_unlockLevel));
}

TEST_F(ShippedContent, TheMiniGamesHaveThePiecesThatTheirCodeCounts) {
  Node& wedge = Inspect("Canvas/Wheel/Piece");
  ASSERT_EQ(wedge.ChildCount(), 5);
  // The first child has to be the picture, since it is fetched by its index and not by name.
  const Vec3 picture = wedge.Child(0).LocalPosition();
  EXPECT_TRUE(picture.x < 0 && picture.y == 0) << "the wedge points left";
  EXPECT_EQ(wedge.FindIf([](const Node& node) { return node.Tag() == "PinPoint"; })->Parent(), &wedge);
  const std::vector<Content> prizes = Read("Canvas/Wheel/Prizes")["PiecesOfWheel"].Items();
  // The odds point at this prize by its index, so adding or moving prizes in the list would make
  // them hit another one.
  EXPECT_EQ(prizes.at(WheelOdds::kOutfitPiece)["rewardCategory"].AsText(), "Gem4");

  // The chest room tests index these children from 0 to 8.
  EXPECT_EQ(Inspect("Canvas/ChestPanel").At("center/bg/items_parent").ChildCount(), 9);

  // Looks only at direct children and throws with the name of the file when the child is missing,
  // so a renamed part is reported by name.
  const auto childOf = [](const Content& component, std::string_view name) {
    for (const Content& child : component["children"].Items()) {
      if (child.Find("name") && child["name"].AsText() == name) return child;
    }
    throw std::runtime_error(fmt::format("{} has no {}", component.File(), name));
  };
  const auto height = [](const Content& widget) { return widget["size"].Items().at(1).AsFloat(); };
  const Content column = Read("UI/Slot/SlotColumn");
  const Content reel = childOf(column, "columnList");
  EXPECT_GE(reel["children"].Items().size(), 5U);
  EXPECT_FALSE(reel["touchEffect"].AsBool());
  // The column shows exactly three items: with items 100 high it must be 300, or a cut-off fourth
  // would show, or a gap.
  EXPECT_FLOAT_EQ(height(column), 3 * height(Read("UI/Slot/SlotItem")));
  // Room for four buffs, one above the other.
  EXPECT_GE(height(childOf(Read("UI/Main/MainWindow"), "buffList")), 4 * height(Read("UI/Main/BuffItem")));
}

}  // namespace
}  // namespace game
