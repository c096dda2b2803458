#include <gmock/gmock.h>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/widgets/ListWidget.h"
#include "play/GameTest.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/shop/ModelCtr.h"
#include "screens/shop/Shelf.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class Shop : public GameTest {
 protected:
  static bool CanTap(std::string_view control) { return State().FindControl(control) != nullptr; }
  static engine::Widget& InShop(const std::string& path) {
    return *UIManager::Singleton().GetWindowChildByPath("SkinWindow/" + path);
  }

  void Enter(const Save& save) {
    WriteSave(save);
    Start();
    TapWhenShown("HudButtons/shopBtn");
  }

  void TapAll(std::initializer_list<const char*> controls) {
    for (const char* control : controls) TapWhenShown(control);
  }
};

TEST_F(Shop, SellsOnlyForTheFullPriceAndWhatIsWornOutlastsARestart) {
  Start();
  const int price = Shelf(Shelf::Skins).Find(3)->price;
  Kill();
  Enter({.coins = price - 1});
  TapAll({"skinBtn", "skin/3", "GoldGetBtn"});
  EXPECT_EQ(State().coins, price - 1);
  EXPECT_FALSE(GameData::Singleton().IsUnlockSkin(3));
  EXPECT_TRUE(CanTap("GoldGetBtn") && CanTap("skin/3"));
  EXPECT_EQ(log.Count("金币不足"), 1);

  GameData::Singleton().AddGold(1);
  TapWhenShown("GoldGetBtn");
  EXPECT_EQ(State().coins, 0);
  EXPECT_EQ(InShop("goldBtn").Text(), "0");
  EXPECT_FALSE(CanTap("GoldGetBtn") || CanTap("skin/3"));

  TapAll({"itemList/2", "motionBtn", "motion/7", "itemList/6", "weaponBtn", "weapon/4", "itemList/3", "closeBtn"});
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

TEST_F(Shop, NeitherUnlockingNorLookingEquips) {
  Enter({.coins = 100'000});
  TapAll({"itemList/3"});
  EXPECT_EQ(InShop("unlockTxt").Text(), "第 10 关解锁");
  TapAll({"weapon/4"});
  EXPECT_FALSE(InShop("unlockTxt").IsVisible());
  TapAll({"skinBtn", "skin/4", "skin/3", "itemList/4"});
  EXPECT_FALSE(CanTap("GoldGetBtn")) << "It would buy another skin than the one on show";
  TapAll({"closeBtn"});
  EXPECT_EQ(State().player.skin, 1);
  EXPECT_EQ(State().player.weapon, 1);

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
    TapAll({"HudButtons/shopBtn", "skinBtn", "weaponBtn"});
    if (choosesAnother) TapAll({"itemList/2"});
    TapAll({"closeBtn", "touchBeginLoader"});
    driver->Wait(0.2F);
    EXPECT_EQ(State().battle, "Running");
    EXPECT_EQ(State().player.weapon, choosesAnother ? 3 : 2);
    EXPECT_EQ(GameData::Singleton().isWeaponTrying, !choosesAnother);
    Kill();
  }
}

TEST_F(Shop, OnlyShowsWeaponsWhenTheyComeByLevel) {
  Tune(R"({"UseOldUnlockWeapon": false})");
  Enter({.level = 7});
  ASSERT_TRUE(GameData::Singleton().IsUnlockWeapon(2));
  TapAll({"itemList/1", "closeBtn"});
  EXPECT_EQ(State().player.weapon, 1);
}

TEST_F(Shop, ADragOverTheStageTurnsTheHeroAndStartsNoPlay) {
  Enter({});
  const Node& turntable = ModelCtr::Singleton->node().At("turntable");
  driver->Down({100, 350});
  driver->Move({150, 350});
  const float start = Bearing(turntable.Forward());
  driver->Move({152, 350});
  driver->Move({300, 350});
  EXPECT_NEAR(Bearing(turntable.Forward()), start - 18, 0.01);
  driver->Move({300, 250});
  driver->Move({290, 250});
  driver->Up();
  driver->Wait(0.3F);
  EXPECT_NEAR(Bearing(turntable.Forward()), start - 9, 0.01);
  EXPECT_EQ(State().battle, "Ready");
}

TEST_F(Shop, LocksSitOnTheirItemsAtEveryWindowSize) {
  Enter({});
  const auto& list = *InShop("itemList").As<engine::ListWidget>();
  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {1280, 720}, {600, 600}}) {
    driver->Resize(width, height);
    for (const std::string tab : {"weapon", "skin", "motion"}) {
      TapWhenShown(tab + "Btn");
      for (int id = 2; id <= list.ItemCount(); ++id) {
        SCOPED_TRACE(fmt::format("{} {} at {}x{}", tab, id, width, height));
        const Node& lock = VelmoraUI::instance->node().At(fmt::format("ShopPanel/{}/{}", tab, id));
        const engine::Widget& cell = *list.CellOf(id - 1);
        const Vec2 place = cell.PointFromStage(engine::CanvasRect::ToStage(lock) * Vec2(0)) / cell.Size();
        EXPECT_NEAR(place.x, 0.5, 0.02);
        EXPECT_NEAR(place.y, 0.78, 0.03);
        EXPECT_TRUE(CanTap(fmt::format("{}/{}", tab, id)));
      }
    }
  }
}

}  // namespace
}  // namespace game
