/*
 * Drives a started game from its touch controls through the shop and checks what comes of it:
 * coins, unlocks, equipped items, the previewed figure and the layout. A test writes a save,
 * starts the game, opens the shop and taps controls by path. It then compares the game's state,
 * its singletons and the widgets or nodes on screen. The fixture holds the shared steps, while the
 * free helpers near the end turn widget and mesh positions into shares of the window, so that one
 * frame check serves several window sizes.
 */
#include <gmock/gmock.h>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/widgets/ListWidget.h"
#include "gameplay/player/RoleHangPos.h"
#include "play/GameTest.h"
#include "resources/pools/InstanceAssetRefHolder.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/shop/ModelCtr.h"
#include "screens/shop/Shelf.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class Shop : public GameTest {
 protected:
  static bool CanTap(std::string_view control) { return State().FindControl(control) != nullptr; }
  // Dereferences the lookup at once, so the path has to exist under the shop window at the time of
  // the call.
  static engine::Widget& InShop(const std::string& path) {
    return *UIManager::Singleton().GetWindowChildByPath("SkinWindow/" + path);
  }

  // The save has to be on disk before Start for the game to begin from it. The shop is open on
  // return.
  void Enter(const Save& save) {
    WriteSave(save);
    Start();
    TapWhenShown("HudButtons/shopBtn");
  }

  void TapAll(std::initializer_list<const char*> controls) {
    for (const char* control : controls) TapWhenShown(control);
  }

  /// The figure on the preview's stage, and what it does: "Models/role/skin_2 idle".
  static std::string OnShow() {
    Node& turntable = ModelCtr::Singleton->node().At("turntable");
    const auto* figure = turntable.GetInChildren<InstanceAssetRefHolder>();
    if (!figure) return "nothing";
    const auto* clips = figure->node().GetInChildren<engine::ClipPlayer>();
    return fmt::format("{} {}", figure->assetName, clips && clips->Playing() ? clips->Playing()->Name() : "still");
  }
};

TEST_F(Shop, SellsOnlyForTheFullPriceAndWhatIsWornOutlastsARestart) {
  Start();
  // The price comes from a running game, so this first run exists to read it. The second run then
  // begins exactly one coin short, whatever skin 3 costs.
  const int price = Shelf(Shelf::Skins).Find(3)->price;
  Kill();
  Enter({.coins = price - 1});
  TapAll({"skinBtn", "skin/3", "GoldGetBtn"});
  EXPECT_EQ(State().coins, price - 1);
  EXPECT_FALSE(GameData::Singleton().IsUnlockSkin(3));
  EXPECT_TRUE(CanTap("GoldGetBtn") && CanTap("skin/3"));
  EXPECT_EQ(log.Count("金币不足"), 1);

  // One more coin makes the balance equal the price, which must be enough and must leave 0.
  GameData::Singleton().AddGold(1);
  TapWhenShown("GoldGetBtn");
  EXPECT_EQ(State().coins, 0);
  EXPECT_EQ(InShop("goldBtn").Text(), "0");
  EXPECT_FALSE(CanTap("GoldGetBtn") || CanTap("skin/3"));

  // List cells count from 0 and ids from 1: itemList/2 is skin 3, itemList/6 is motion 7 and
  // itemList/3 is weapon 4. Motion and weapon are unlocked by their locks first, then picked in
  // the list, since unlocking alone doesn't equip.
  TapAll({"itemList/2", "motionBtn", "motion/7", "itemList/6", "weaponBtn", "weapon/4", "itemList/3", "closeBtn"});
  // The first pass checks the running game. Restart then ends it, so the second pass sees what
  // came back from the save.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(State().player.skin, 3);
    EXPECT_EQ(State().player.weapon, 4);
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataCurMotionId), 7);
    TapWhenShown("touchBeginLoader");
    driver->Wait(0.2F);
    EXPECT_EQ(State().battle, "Running");
    Restart();
  }
}

TEST_F(Shop, APurchaseRefusedForWantOfCoinsShakesThePriceWithASound) {
  // The test relies on skin 3 costing more than 167 and at most 767, the balance after 600 is
  // added below.
  Enter({.coins = 167});
  TapAll({"skinBtn", "skin/3"});
  const Node& price = VelmoraUI::instance->node().At("ShopPanel/skin/GoldGetBtn");
  const auto& clips = price.Require<engine::ClipPlayer>();
  const engine::Widget& counter = InShop("goldBtn/title");
  // The rest position is the baseline for the shake, so it is taken after a second rather than
  // straight after the price appears.
  driver->Wait(1);
  const Vec3 rest = price.LocalPosition();
  // The second tap shows that a refusal can replay in full once the first has run out.
  for (int tap = 0; tap < 2; ++tap) {
    TapWhenShown("GoldGetBtn");
    EXPECT_TRUE(engine::Service<engine::Audio>().IsPlaying("Audio/refuse"));
    // Both start at their resting values, so they record the largest sideways shift, left or
    // right, and the smallest scale in 30 frames. A counter that merely grew would leave smallest
    // at 1 and fail.
    float widest = 0;
    float smallest = 1;
    for (int frame = 0; frame < 30; ++frame) {
      driver->RunFrame();
      widest = std::max(widest, std::abs(price.LocalPosition().x - rest.x));
      smallest = std::min(smallest, counter.Scale().x);
    }
    EXPECT_GT(widest, 10);
    EXPECT_LT(smallest, 0.95);
    driver->Wait(0.3F);
    EXPECT_NEAR(price.LocalPosition().x, rest.x, 0.01);
    EXPECT_TRUE(clips.IsPlaying("breathe")) << "and then it invites a tap again";
  }
  EXPECT_EQ(State().coins, 167);
  EXPECT_FALSE(GameData::Singleton().IsUnlockSkin(3));
  EXPECT_EQ(InShop("goldBtn").Text(), "167");

  GameData::Singleton().AddGold(600);
  TapWhenShown("GoldGetBtn");
  EXPECT_TRUE(GameData::Singleton().IsUnlockSkin(3));
  // This also needs the last refusal's sound to have ended during the frames and the wait above.
  EXPECT_FALSE(engine::Service<engine::Audio>().IsPlaying("Audio/refuse"));
}

TEST_F(Shop, NeitherUnlockingNorLookingEquips) {
  Enter({.coins = 100'000});
  TapAll({"itemList/3"});
  EXPECT_EQ(InShop("unlockTxt").Text(), "第 10 关解锁");
  TapAll({"weapon/4"});
  EXPECT_FALSE(InShop("unlockTxt").IsVisible());
  // Tapping the lock of skin 3 brings up its price. Cell 4 then puts skin 5 on show, so a price
  // left standing would belong to skin 3.
  TapAll({"skinBtn", "skin/4", "skin/3", "itemList/4"});
  EXPECT_FALSE(CanTap("GoldGetBtn")) << "It would buy another skin than the one on show";
  TapAll({"closeBtn"});
  EXPECT_EQ(State().player.skin, 1);
  EXPECT_EQ(State().player.weapon, 1);

  // Reopening shows that the unlock of weapon 4 held although it was never equipped, while weapon
  // 2 is still locked.
  TapAll({"HudButtons/shopBtn"});
  EXPECT_TRUE(CanTap("weapon/2"));
  EXPECT_FALSE(CanTap("weapon/4"));
}

TEST_F(Shop, AWeaponOnTrialOutlastsAVisitUnlessAnotherIsChosen) {
  for (const bool choosesAnother : {false, true}) {
    SCOPED_TRACE(choosesAnother ? "another chosen" : "only looked");
    WriteSave({.level = 4, .entries = {{"unlockWeapoin", "1,1|3,1|"}}});
    Start();
    TapWhenShown("popup/TryBtn");
    ASSERT_EQ(State().player.weapon, 2);
    // Leaving the weapons tab and coming back redraws the list, which must not count as choosing a
    // weapon.
    TapAll({"HudButtons/shopBtn", "skinBtn", "weaponBtn"});
    // Cell 2 is weapon 3, and picking it ends the trial of weapon 2.
    if (choosesAnother) TapAll({"itemList/2"});
    TapAll({"closeBtn", "touchBeginLoader"});
    driver->Wait(0.2F);
    EXPECT_EQ(State().battle, "Running");
    EXPECT_EQ(State().player.weapon, choosesAnother ? 3 : 2);
    EXPECT_EQ(GameData::Singleton().isWeaponTrying, !choosesAnother);
    Kill();
  }
}

TEST_F(Shop, AVideoUnlockShowsWhatItUnlockedAndLeavesNoPriceForAnother) {
  struct Case {
    const char* tab;
    const char* priced;  ///< A lock that brings up a price, with its item on show.
    const char* video;
    std::string shown;
  };
  // The motion row expects skin_1 because the fresh save wears skin 1, and only the dance changes
  // on the figure.
  for (const Case& each : {Case{"skinBtn", "skin/3", "skin/2", "Models/role/skin_2 idle"},
                           Case{"skinBtn", "skin/5", "skin/4", "Models/role/skin_4 idle"},
                           Case{"motionBtn", "motion/2", "motion/5", "Models/role/skin_1 dance_5"}}) {
    SCOPED_TRACE(each.video);
    Enter({.coins = 100'000});
    TapAll({each.tab, each.priced});
    // Without a price on show here, the later check that it has gone would prove nothing.
    ASSERT_TRUE(CanTap("GoldGetBtn"));
    TapAll({each.video});
    EXPECT_EQ(OnShow(), each.shown);
    EXPECT_FALSE(CanTap(each.video));
    EXPECT_FALSE(CanTap("GoldGetBtn")) << "It would buy another item than the one on show";
    // The preview shows the unlocked item, yet the stored choices stay at 1.
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataCurSkinId), 1);
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataCurMotionId), 1);

    TapAll({each.priced});
    EXPECT_TRUE(CanTap("GoldGetBtn")) << "The other item is still for sale";
    Kill();
  }
}

TEST_F(Shop, OnlyShowsWeaponsWhenTheyComeByLevel) {
  Tune(R"({"UseOldUnlockWeapon": false})");
  Enter({.level = 7});
  // Weapon 2 must already be unlocked at this level, or a lock could explain why tapping its cell
  // leaves weapon 1 equipped.
  ASSERT_TRUE(GameData::Singleton().IsUnlockWeapon(2));
  TapAll({"itemList/1", "closeBtn"});
  EXPECT_EQ(State().player.weapon, 1);
}

TEST_F(Shop, ADragOverTheStageTurnsTheHeroAndStartsNoPlay) {
  Enter({});
  const Node& turntable = ModelCtr::Singleton->node().At("turntable");
  driver->Down({100, 350});
  driver->Move({150, 350});
  // Measured after the drag has begun, so a turn made by the first move doesn't count.
  const float start = Bearing(turntable.Forward());
  driver->Move({152, 350});
  driver->Move({300, 350});
  // The turn depends on the direction of a move and not its length: 2 pixels and then 148 pixels
  // to the right give 9 degrees each, 18 in all.
  EXPECT_NEAR(Bearing(turntable.Forward()), start - 18, 0.01);
  driver->Move({300, 250});
  driver->Move({290, 250});
  driver->Up();
  driver->Wait(0.3F);
  // The vertical move adds nothing and the 10 pixels to the left give back 9 degrees, so 18
  // becomes 9.
  EXPECT_NEAR(Bearing(turntable.Forward()), start - 9, 0.01);
  EXPECT_EQ(State().battle, "Ready");
}

TEST_F(Shop, LocksSitOnTheirItemsAtEveryWindowSize) {
  Enter({});
  const auto& list = *InShop("itemList").As<engine::ListWidget>();
  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}, {600, 600}}) {
    // The shop stays open through the resizes, so locks and cells have to follow a window that
    // changes under them.
    driver->Resize(width, height);
    for (const std::string tab : {"weapon", "skin", "motion"}) {
      TapWhenShown(tab + "Btn");
      // Starts at 2 because item 1 has no lock to look up. The count is read again for each tab,
      // as one list serves all three.
      for (int id = 2; id <= list.ItemCount(); ++id) {
        SCOPED_TRACE(fmt::format("{} {} at {}x{}", tab, id, width, height));
        const Node& lock = VelmoraUI::instance->node().At(fmt::format("ShopPanel/{}/{}", tab, id));
        const engine::Widget& cell = *list.CellOf(id - 1);
        // Takes the lock's origin to the stage, then into the cell, and divides by the cell's
        // size. In a cell 200 high, the accepted heights run from 150 to 162.
        const Vec2 place = cell.PointFromStage(engine::CanvasRect::ToStage(lock) * Vec2(0)) / cell.Size();
        EXPECT_NEAR(place.x, 0.5, 0.02);
        EXPECT_NEAR(place.y, 0.78, 0.03);
        EXPECT_TRUE(CanTap(fmt::format("{}/{}", tab, id)));
      }
    }
  }
}

/// Shares of the window, from its bottom left.
struct Box {
  // Starts inside out, so the first point inside the window sets both corners: (0.4, 0.6) becomes
  // lowest and highest alike.
  Vec2 lowest{1};
  Vec2 highest{0};

  // Touching edges count as held, and both axes must fit.
  bool Holds(const Box& other) const {
    return glm::all(glm::greaterThanEqual(other.lowest, lowest)) &&
           glm::all(glm::lessThanEqual(other.highest, highest));
  }
};

/// A point of a widget, as a share of its size from its top left.
Vec2 OnScreen(const engine::Widget& widget, Vec2 share) {
  const engine::Viewport& viewport = engine::Service<engine::Viewport>();
  return viewport.StageToScreen(widget.PointToStage(share * widget.Size())) / viewport.WindowSize();
}

/// Where the weapon in the hero's hand shows, every corner of it.
Box ReachOfWeapon(const engine::Camera& camera, Node& stage) {
  Box reach;
  const Vec2 window = engine::TheScreen().Size();
  for (engine::Drawable* part : RoleHangPos::FindWeaponPos(&stage)->GetAllInChildren<engine::Drawable>()) {
    for (const Vec3& corner : part->GetMesh()->Solid().positions) {
      const Vec2 seen = Vec2(camera.WorldToScreen(part->node().PointToWorld(corner))) / window;
      reach = {glm::min(reach.lowest, seen), glm::max(reach.highest, seen)};
    }
  }
  return reach;
}

TEST_F(Shop, TheShovelShowsTheFaceOfItsBladeThroughoutItsIdle) {
  constexpr int kShovel = 2;
  constexpr float kFacing = 0.7F;  // Within about 45 degrees of face on; edge on, the blade reads as a sword's.
  Enter({});
  const ModelCtr& stage = *ModelCtr::Singleton;
  const Node& camera = stage.node().At("Camera");
  TapWhenShown(fmt::format("itemList/{}", kShovel - 1));
  // Looked up after the tap, so that the hand's first child is the shovel and not the weapon shown
  // before it.
  Node& hand = *RoleHangPos::FindWeaponPos(&stage.node().At("turntable"));
  const Node& blade = hand.Children().front()->At("look");  // Lies flat, face up.
  for (int step = 0; step < 12; ++step) {
    driver->Wait(0.25F);
    // This is the cosine of the angle between the blade's normal and the line to the camera: 30
    // degrees off gives 0.87 and passes, 60 gives 0.5 and fails. The absolute value below lets
    // either face count.
    const float facing = Dot(blade.Up(), Normalized(camera.Position() - blade.Position()));
    EXPECT_GE(std::abs(facing), kFacing) << step;
  }
}

TEST_F(Shop, EveryWeaponStaysClearOfThePreviewsEdgesAsTheHeroTurns) {
  constexpr float kMargin = 0.06F;  // Of the window's shorter side.
  constexpr int kTurnSteps = 40;    // A drag across turns the hero by a tenth of a right angle a frame.
  Enter({});
  const ModelCtr& stage = *ModelCtr::Singleton;
  const auto& camera = stage.node().At("Camera").Require<engine::Camera>();
  Node& turntable = stage.node().At("turntable");
  for (const auto& size : {std::pair{540, 960}, {1080, 2340}, {1280, 720}}) {
    const int width = size.first;  // Named, not bound: a lambda below takes them.
    const int height = size.second;
    driver->Resize(width, height);
    driver->Wait(0.1F);
    // Across the window, and between the shop's top bar and its tabs.
    const Vec2 margin = kMargin * static_cast<float>(std::min(width, height)) / Vec2(width, height);
    // The lower edge is the top of the tab button and the upper edge the bottom of the close
    // button. At 540x960 the margin is 32.4 pixels, which is 0.06 of the width and about 0.034 of
    // the height.
    const Box frame{Vec2(0, OnScreen(InShop("weaponBtn"), {0, 0}).y) + margin,
                    Vec2(1, OnScreen(InShop("closeBtn"), {0, 1}).y) - margin};
    for (int id = 1; id <= Shelf(Shelf::Weapons).Count(); ++id) {
      TapWhenShown(fmt::format("itemList/{}", id - 1));
      // Returns the verdict so that the caller can stop at the first failure instead of reporting
      // up to 41 poses of one weapon.
      const auto expectInFrame = [&](int turns) {
        const Box reach = ReachOfWeapon(camera, turntable);
        EXPECT_TRUE(frame.Holds(reach)) << fmt::format(
            "weapon {} at {}x{}, turned {} times, spans ({:.3f}, {:.3f}) to ({:.3f}, {:.3f})", id, width, height, turns,
            reach.lowest.x, reach.lowest.y, reach.highest.x, reach.highest.y);
        return frame.Holds(reach);
      };
      if (!expectInFrame(0)) return;
      const Vec2 start{width * 0.5F, height * 0.45F};
      driver->Down(start);
      driver->Move(start + Vec2(40, 0));
      // One pixel a step is enough, since each move turns the hero 9 degrees: 40 steps make a full
      // circle.
      for (int turns = 1; turns <= kTurnSteps; ++turns) {
        driver->Move(start + Vec2(40 + turns, 0));
        if (!expectInFrame(turns)) return;
      }
      // Ends the drag before the next weapon's cell is tapped.
      driver->Up();
    }
  }
}

}  // namespace
}  // namespace game
