/*
 * Walks through what stands between two fights: the win and lose panels, the chest room, the trial
 * and weapon offers, the roulette and the wheel. A test writes a save, starts the game, ends a
 * level by playing, by dispatching the event of a passed level or by walking into lava, and then
 * taps its way onward. The helpers follow the order of the screens, and each counts on the screen
 * that the step before it leaves. What is checked is mostly the state that the driver reports, and
 * where that is too coarse, the canvas nodes and window widgets themselves.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/services/ConfigManager.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/TableRows.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/canvas/CanvasText.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "play/GameTest.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/offers/WeaponUnlockWindow.h"
#include "screens/result/GameEndWindow.h"
#include "support/LoopbackServer.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// What follows a level: its result, the chest room and the offers.
class Screens : public GameTest {
 protected:
  static constexpr Vec2 kOpenGround{270, 560};

  static Node& OnCanvas(std::string_view path) { return VelmoraUI::instance->node().At(path); }
  static Node& Chest(int index) { return OnCanvas("ChestPanel/center/bg/items_parent").Child(index); }
  static bool CanTap(std::string_view control) { return State().FindControl(control) != nullptr; }
  static engine::Widget& OnRoulette(const std::string& path) {
    return *UIManager::Singleton().GetWindowChildByPath("FruitWindow/" + path);
  }
  static engine::Widget& OnResult(const std::string& path) {
    return *UIManager::Singleton().GetWindowChildByPath("GameEndWindow/" + path);
  }

  /// How much of a canvas node the player sees, as the canvas draws it: nothing when it is switched off.
  static float SeenAlpha(const Node& node) {
    if (!node.IsActive()) return 0;
    float alpha = 1;
    // Alpha multiplies on the way up to the root: a node at 0.5 under a panel at 0.5 is seen at
    // 0.25. A node without a CanvasRect changes nothing.
    for (const Node* each = &node; each; each = each->Parent()) {
      if (const auto* rect = each->Get<engine::CanvasRect>()) alpha *= rect->Alpha();
    }
    return alpha;
  }

  // Takes one line of the log as the mark of one built level. Where a level may already have been
  // built, compare with a count taken before, as the wheel test does.
  int LevelsBuilt() const { return log.Count("设置了技能UI"); }

  void StartAt(const Save& save, bool isOldMode = true) {
    // The doubled braces are fmt's way to write single ones, so true gives {"UseOldUnlockWeapon":
    // true}. Tuning and save are both in place before Start, so that the game begins with them.
    Tune(fmt::format(R"({{"UseOldUnlockWeapon": {}}})", isOldMode));
    WriteSave(save);
    Start();
  }

  // Refuses the trial offer if it is up, since it stands in front of the start button. The
  // assertion at the end only leaves this helper, so a caller that must not go on after a failure
  // has to wrap the call in ASSERT_NO_FATAL_FAILURE.
  void StartPlay() {
    if (OnCanvas("TrialPopup/popup").IsActive()) TapWhenShown("NoTryBtn");
    driver->Wait(1.2F);
    TapWhenShown("touchBeginLoader");
    driver->Wait(0.2F);
    ASSERT_EQ(State().battle, "Running");
  }

  /// Skips the fighting.
  void WinAtOnce(int earned = 0) {
    StartPlay();
    // The gold comes before the event, so that the result counts it as earned in this level. The
    // one frame after the event is enough for callers to find the result window.
    GameData::Singleton().AddGold(earned);
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, 0);
    driver->RunFrame();
  }

  void PlayToWin() {
    driver->Wait(1.2F);
    driver->Play(200);
    ASSERT_TRUE(WaitForWindow("GameEndWindow", 1));
  }

  void WalkIntoTheLava() {
    // The finger goes down on open ground, is dragged left in two moves and stays down, so that
    // the player keeps walking until the lose panel can be tapped. It is lifted before the
    // assertion, so that a failure leaves no touch behind.
    driver->Down(kOpenGround);
    driver->Move(kOpenGround - Vec2(100, 0));
    driver->Move(kOpenGround - Vec2(250, 0));
    const bool isLost = driver->WaitUntil([] { return CanTap("ContinueBtn"); }, 15);
    driver->Up();
    ASSERT_TRUE(isLost);
  }

  /// Where the chests that a touch reaches stand, row by row.
  static std::vector<Vec2> ChestPoints() {
    std::vector<Vec2> points;
    for (const GameState::Control& control : State().controls) {
      if (control.path.find("items_parent") != std::string::npos) points.push_back(control.point);
    }
    // Dividing by 20 and rounding puts chests of nearly the same height into one row, which is
    // then ordered by x. Points (300, 401) and (100, 405) both give row 20, so the one at x 100
    // comes first; by bare y it would come second.
    std::ranges::sort(points, {}, [](const Vec2& point) { return std::pair(std::round(point.y / 20), point.x); });
    return points;
  }

  /// Taps the chest in that place, whatever its state.
  void TapChest(int index) { driver->Tap(ChestPoints().at(index)); }

  /// Returns how many there were.
  int UseAllKeys() {
    // The chests can be touched only once the room is ready. Indexing the points earlier could
    // pick the wrong chest or throw.
    EXPECT_TRUE(driver->WaitUntil([] { return ChestPoints().size() == 9; }, 3));
    // The name of the ninth chest serves as the sign that a key is left. Chests 0, 1, 2 and so on
    // are tapped until that name changes, so the number of taps is the number of keys.
    int keys = 0;
    while (Chest(8).Name() == "noad") TapChest(keys++);
    return keys;
  }

  void PassThroughChestRoom() {
    UseAllKeys();
    TapWhenShown("give_up_btn");
  }

  /// Nothing that is left may stand between the player and the next fight.
  void ExpectPlayableAt(int level) {
    StartPlay();
    EXPECT_EQ(State().level, level);
    // The match is exact and in order, so a window left open behind the battle fails it even
    // though the fight has started.
    EXPECT_THAT(State().windows, ElementsAre("MainWindow", "OverWindow", "CommonWindow"));
  }

  void ExpectNoTouchStartsPlay() {
    driver->Wait(1.5F);
    // The points lie near the edges of the screen. A touch there must be held back by the screen
    // on show and not reach the start button below it.
    for (const Vec2& point : {Vec2(6, 6), Vec2(534, 480), Vec2(6, 954), Vec2(270, 30)}) driver->Tap(point);
    driver->Wait(0.3F);
    EXPECT_NE(State().battle, "Running");
    for (const char* control : {"touchBeginLoader", "shopBtn", "spinButton"}) EXPECT_FALSE(CanTap(control)) << control;
  }
};

TEST_F(Screens, ANewPlayerGetsThroughTheFirstFourLevelsByTouchAlone) {
  Start();
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(State().level, level);
    const int before = State().coins;
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
    ExpectNoTouchStartsPlay();
    const int earned = State().coins - before;
    EXPECT_GT(earned, 0);
    TapWhenShown("DoubleRewardBtn");
    // Doubling pays the earned sum once more. With 100 coins before and 40 earned, the player
    // holds 140 at the win and 180 after the tap.
    EXPECT_EQ(State().coins, before + 2 * earned);
    ExpectNoTouchStartsPlay();
    PassThroughChestRoom();
    EXPECT_EQ(State().Shows("WeaponUnlockWindow"), level == 3);
  }
  ExpectNoTouchStartsPlay();
  TapWhenShown("GiveUpBtn");
  EXPECT_EQ(State().player.weapon, 1);

  ExpectNoTouchStartsPlay();
  TapWhenShown("popup/TryBtn");
  // Accepting the trial puts weapon 2 in hand without unlocking it, so it is lent and not owned.
  EXPECT_EQ(State().player.weapon, 2);
  EXPECT_FALSE(GameData::Singleton().IsUnlockWeapon(2));

  StartPlay();
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
  EXPECT_FALSE(State().Shows("GameEndWindow"));
  ExpectNoTouchStartsPlay();
  TapWhenShown("ContinueBtn");
  driver->Wait(0.6F);
  EXPECT_EQ(State().battle, "Running");
  // After the revival the same level goes on, and a second death with a restart must lead back to
  // level 4 and not to level 5.
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
  TapWhenShown("LosePanel/RestartBtn");
  ExpectPlayableAt(4);
}

TEST_F(Screens, EachShowingOfTheWinPanelTakesOneAnswer) {
  StartAt({.coins = 100});
  for (const auto& [first, gain] : {std::pair{"DoubleRewardBtn", 120}, {"NextTimeBtn", 60}}) {
    const int before = State().coins;
    WinAtOnce(60);
    TapWhenShown(first);
    // The second tap comes after the panel has had its answer, whichever that was. From 100 coins
    // the first round must end at 220, not 280, and the second round must add only 60.
    driver->Tap("DoubleRewardBtn");
    driver->Wait(0.3F);
    EXPECT_EQ(State().coins, before + gain) << first;
    PassThroughChestRoom();
  }
}

TEST_F(Screens, NeitherASecondContinueNorARestartGetsInBeforeTheRevival) {
  StartAt({});
  StartPlay();
  const Object listener;
  int revivals = 0;
  EventDispatcher::Singleton().AddListener(EventID::GameContinue, {&listener, [&revivals] { ++revivals; }});
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
  driver->Wait(1);
  // Three taps follow one another without a wait for the panel to leave. A second continue would
  // raise the revival count to 2, and a restart that got through would build a second level.
  for (const char* button : {"ContinueBtn", "ContinueBtn", "LosePanel/RestartBtn"}) driver->Tap(button);
  driver->Wait(1);
  EXPECT_EQ(revivals, 1);
  EXPECT_EQ(LevelsBuilt(), 1);
  EXPECT_EQ(State().battle, "Running");
}

TEST_F(Screens, TheUltimateComesBackOnlyOnceTheLosePanelHasLeft) {
  StartAt({});
  StartPlay();
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
  const Node& ultimate = OnCanvas("HudButtons/skillBar/skillButton");
  EXPECT_EQ(SeenAlpha(ultimate), 0);
  TapWhenShown("ContinueBtn");
  // The skill bar is switched on at once while its seen alpha is still 0, so it is hidden by alpha
  // and not by being inactive. That is why the loop measures alpha.
  EXPECT_TRUE(OnCanvas("HudButtons/skillBar").IsActiveSelf());
  // The loop ends when the panel has left or after 120 frames. The check behind it tells the two
  // apart, so a panel that never leaves still fails.
  for (int frame = 0; frame < 120 && OnCanvas("LosePanel").IsActive(); ++frame) {
    ASSERT_EQ(SeenAlpha(ultimate), 0) << "shows through the panel " << frame << " frames after CONTINUE";
    driver->RunFrame();
  }
  EXPECT_FALSE(OnCanvas("LosePanel").IsActive());
  EXPECT_EQ(SeenAlpha(ultimate), 1);
}

TEST_F(Screens, TheLosePanelShowsThePlayersFaceInTheSkinHeWears) {
  constexpr std::size_t kSkins = 5;
  std::set<std::string> faces;
  for (int skin = 1; std::cmp_less_equal(skin, kSkins); ++skin) {
    SCOPED_TRACE(skin);
    StartAt({.skin = skin});
    // The table must hold exactly as many skins as the loop walks, so a skin added without
    // extending this test is noticed.
    ASSERT_EQ(GameDataManager::Instance().t_skinContainer.list.size(), kSkins);
    StartPlay();
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
    const std::string& face = OnCanvas("LosePanel/card/hero").Require<engine::CanvasImage>().GetSprite()->Path();
    EXPECT_EQ(face, fmt::format("Canvas/Result/dizzy_{}", skin));
    faces.insert(face);
    Quit();
  }
  EXPECT_EQ(faces.size(), kSkins);
}

TEST_F(Screens, ALossMarksTheResultBeforeClosingItAndLeavesItAloneAfter) {
  StartAt({.level = 5});  // A gold level, which the result is told of.
  StartPlay();
  std::vector<std::string> seen;
  const Object listener;
  const auto watchResult = [&] {
    BaseWindow* result = UIManager::Singleton().GetWindow("GameEndWindow");
    // The event can come for other windows, and again later. The handler waits until the result
    // exists and hooks onto it only once, since a second hook would list each change twice.
    if (!result || !seen.empty()) return;
    seen.emplace_back("opened");
    result->onRemovedFromStage.Add({&listener, [&seen] { seen.emplace_back("closed"); }});
    for (const char* name : {"state", "isGoldLevel"}) {
      result->ContentPane()->ControllerNamed(name).onChanged.Add(
          {&listener, [&seen, name] { seen.emplace_back(name); }});
    }
  };
  EventDispatcher::Singleton().AddListener(EventID::WindowOpen, {&listener, watchResult});
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheLava());
  // The list has to match in full, so a controller that changes once more after the window has
  // closed would add a fifth entry and fail.
  EXPECT_THAT(seen, ElementsAre("opened", "state", "isGoldLevel", "closed"));
}

TEST_F(Screens, TheBarFillsByOneLevelTowardsTheNextWeaponWhileThereIsOne) {
  StartAt({.level = 8});
  WinAtOnce();
  const auto& bar = *OnResult("weaponProgress").As<engine::ProgressBar>();
  EXPECT_EQ(bar.Max(), 4);
  // One frame has already run since the win, so the bar may have begun to move from 1. A level
  // later it stands at 2 of 4, which is not full, and so no weapon is due.
  EXPECT_NEAR(bar.Value(), 1, 0.05);
  driver->Wait(1.1F);
  EXPECT_EQ(bar.Value(), 2);
  EXPECT_FALSE(VelmoraUI::instance->isShouldOpenWeaponWindow);
  Kill();

  // No weapon is left to earn at this level, so the bar gives way to the picture.
  StartAt({.level = 17});
  WinAtOnce();
  EXPECT_FALSE(OnResult("weaponProgress").IsVisible());
  EXPECT_TRUE(OnResult("comingSoonImage").IsVisible());
}

// In the old mode the answer decides whether weapon 3 is owned. In the new mode both answers lead
// to the roulette, and its button gives the weapon even after a refusal. The unlock index tells
// the answers apart in both modes: 0 after the trial, 1 after giving up.
TEST_F(Screens, AnEarnedWeaponIsOfferedHoweverEarlyThePlayerLeaves) {
  const struct {
    bool isOldMode;
    const char* answer;
    bool getsIt;
    int unlockIndex;
  } cases[] = {
      {true, "FreeTrialBtn", true, 0},
      {true, "GiveUpBtn", false, 1},
      {false, "FreeTrialBtn", true, 0},
      {false, "GiveUpBtn", true, 1},
  };
  for (const auto& [isOldMode, answer, getsIt, unlockIndex] : cases) {
    SCOPED_TRACE(fmt::format("{}, old mode {}", answer, isOldMode));
    StartAt({.level = 6}, isOldMode);
    WinAtOnce();
    TapWhenShown("NextTimeBtn");
    PassThroughChestRoom();
    TapWhenShown(answer);
    EXPECT_EQ(State().Shows("FruitWindow"), !isOldMode);
    if (!isOldMode) TapWhenShown("FruitWindow/Btn", 15);
    ExpectPlayableAt(7);
    EXPECT_EQ(State().player.weapon, getsIt ? 3 : 1);
    EXPECT_EQ(GameData::Singleton().IsUnlockWeapon(3), getsIt);
    EXPECT_EQ(GameData::Singleton().DataCurWeaponUnlockIndex, unlockIndex);
    Kill();
  }
}

TEST_F(Screens, OfTheOfferAndTheWheelTheLastToCloseStartsTheNextLevel) {
  for (const bool isWheelFirst : {true, false}) {
    StartAt({.level = 10});
    WinAtOnce();
    TapWhenShown("NextTimeBtn");
    PassThroughChestRoom();
    // Counted after the chest room, with both screens still open. The first to close must leave
    // the count as it is, and the second must raise it by exactly one.
    const int built = LevelsBuilt();
    if (isWheelFirst) {
      TapWhenShown("FortuneWheel/closeBtn");
    } else {
      // The wheel covers it, so no finger could.
      OnCanvas("WeaponPanel/FreeTrialBtn").Require<engine::CanvasButton>().Click();
    }
    ExpectNoTouchStartsPlay();
    EXPECT_EQ(LevelsBuilt(), built);
    TapWhenShown(isWheelFirst ? "FreeTrialBtn" : "FortuneWheel/closeBtn");
    ExpectPlayableAt(11);
    EXPECT_EQ(LevelsBuilt(), built + 1);
    EXPECT_EQ(State().player.weapon, 4);
    Kill();
  }
}

TEST_F(Screens, TheRouletteOfEveryFifthLevelComesBeforeTheChestsAndTheWheel) {
  StartAt({.level = 20}, /*isOldMode=*/false);
  WinAtOnce();
  TapWhenShown("NextTimeBtn");
  TapWhenShown("FruitWindow/Btn", 15);
  // A round of visits gives 3, 2, 2 and 1 keys. Had the room counted a visit while the roulette
  // was still up, this one would be the second and give 2.
  EXPECT_EQ(UseAllKeys(), 3) << "waiting for the roulette is no visit";
  TapWhenShown("give_up_btn");
  TapWhenShown("FortuneWheel/closeBtn");
  ExpectPlayableAt(21);
}

TEST_F(Screens, AWinCanOfferTheTrialWeaponForKeepsAndTheEarnedOneAtOnce) {
  const auto showOffers = [] {
    dynamic_cast<GameEndWindow&>(*UIManager::Singleton().GetWindow("GameEndWindow")).ShowWinWithOffers();
  };
  StartAt({.level = 4});
  // The slash sets this button apart from NoTryBtn, whose name ends in the same letters.
  TapWhenShown("/TryBtn");
  const int lent = GameData::Singleton().currentTryWeapon;
  WinAtOnce();
  showOffers();
  TapWhenShown("/TryBtn");
  EXPECT_TRUE(GameData::Singleton().IsUnlockWeapon(lent));

  Kill();
  StartAt({.level = 6});
  WinAtOnce();
  showOffers();
  ASSERT_TRUE(WaitForWindow("WeaponUnlockWindow"));
  // Noted before the postponement, so that the check at the end is about the weapon that was on
  // offer.
  const int earned = GameData::Singleton().GetNextUnlcokWeapon()->m_t_id;
  UIManager::Singleton().SendWindowMessage("WeaponUnlockWindow", WeaponUnlockWindow::kPostpone);
  ExpectPlayableAt(7);
  EXPECT_FALSE(GameData::Singleton().IsUnlockWeapon(earned));
}

TEST_F(Screens, AQuickSecondTapLeavesNoBattleRunningBehindAScreen) {
  StartAt({});
  driver->Tap("touchBeginLoader");
  // Both taps come before any wait. Whichever screen wins, the battle must not run behind it.
  driver->Tap("greenCoin2Btn");
  ExpectNoTouchStartsPlay();

  TapWhenShown("slotScroll/closeBtn");
  ASSERT_TRUE(driver->WaitUntil([] { return CanTap("spinButton"); }, 2));
  // The point is noted while the button can still be found, because in battle the tap has to go to
  // a bare position.
  const Vec2 spinButton = State().FindControl("spinButton")->point;
  TapWhenShown("touchBeginLoader");
  ASSERT_TRUE(driver->WaitUntil([] { return State().battle == "Running"; }, 1));
  driver->Tap(spinButton);
  EXPECT_FALSE(OnCanvas("WheelPanel").IsActive());
}

TEST_F(Screens, TheTrialOfferTakesNoTapBeforeThePlayerCanHaveSeenIt) {
  StartAt({.level = 8});
  ASSERT_TRUE(driver->WaitUntil([] { return CanTap("popup/TryBtn"); }, 2));
  const Vec2 accept = State().FindControl("popup/TryBtn")->point;  // Where the start tap lands.
  for (const float seconds : {0.0F, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.9F, 1.0F}) {
    SCOPED_TRACE(fmt::format("a tap {} s after the level shows", seconds));
    // A new start for each delay gives the offer the same age each time. The tap goes to the noted
    // point whether or not the button takes touches yet.
    Restart();
    driver->Wait(seconds);
    driver->Tap(accept);
    EXPECT_FALSE(GameData::Singleton().isWeaponTrying);
    EXPECT_EQ(State().player.weapon, 1);
    TapWhenShown("popup/NoTryBtn");
    driver->Wait(0.2F);
    TapWhenShown("touchBeginLoader");
    driver->Wait(0.2F);
    EXPECT_EQ(State().battle, "Running");
    EXPECT_EQ(State().player.weapon, 1);
  }
}

TEST_F(Screens, TheRouletteTakesNoTapBeforeThePlayerCanHaveSeenItsAnswers) {
  const auto spinToTheEnd = [this] {
    StartAt({.level = 20}, /*isOldMode=*/false);
    WinAtOnce();
    TapWhenShown("NextTimeBtn");
    ASSERT_TRUE(WaitForWindow("FruitWindow"));
    // IsShown turns true before the button accepts a touch. The run therefore stops at the start
    // of the stretch in which taps have to be ignored.
    ASSERT_TRUE(driver->WaitUntil([] { return OnRoulette("Btn").IsShown(); }, 15));
  };
  ASSERT_NO_FATAL_FAILURE(spinToTheEnd());
  ASSERT_TRUE(driver->WaitUntil([] { return CanTap("FruitWindow/Btn"); }, 2));
  // The first run serves only to learn where the button comes to rest. The second can then tap
  // that place while the button is still growing.
  const Vec2 equip = State().FindControl("FruitWindow/Btn")->point;
  Kill();

  ASSERT_NO_FATAL_FAILURE(spinToTheEnd());
  for (int tap = 0; tap < 18; ++tap) driver->Tap(equip);  // Over the 0.6 s in which it grows and fades in.
  EXPECT_TRUE(State().Shows("FruitWindow"));
  TapWhenShown("FruitWindow/Btn");
  EXPECT_FALSE(State().Shows("FruitWindow"));
}

TEST_F(Screens, TheChestRoomFadesInUnderWhatKeepsTheHudOutOfSight) {
  StartAt({});
  VelmoraUI::instance->OpenChestWindow();
  driver->RunFrame();
  const Node& room = OnCanvas("ChestPanel/center");
  // After one frame the room must be partly visible: above 0 because the fade has begun, below 1
  // because it must not appear at a stroke.
  EXPECT_GT(SeenAlpha(room), 0);
  EXPECT_LT(SeenAlpha(room), 1);
  driver->Wait(1);
  EXPECT_EQ(SeenAlpha(room), 1);
}

TEST_F(Screens, KeysComeInARoundOfFourVisits) {
  StartAt({});
  std::vector<int> keys;
  for (int visit = 0; visit < 5; ++visit) {
    VelmoraUI::instance->OpenChestWindow();
    EXPECT_FALSE(CanTap("give_up_btn"));
    keys.push_back(UseAllKeys());
    TapWhenShown("give_up_btn");
  }
  // The fifth visit gives 3 again, which shows that the round starts over after 3, 2, 2 and 1.
  EXPECT_THAT(keys, ElementsAre(3, 2, 2, 1, 3));
}

TEST_F(Screens, NineChestsHoldNinetyCoinsAndStayOpenWhenTappedBeforeTheirMarkers) {
  const engine::LoopbackServer server(R"({"content":{"bannerConfig":{"isOpen":1}}})");
  WriteSettings(fmt::format(R"({{"advertHost": "{}"}})", server.Host()));
  Start();
  ASSERT_TRUE(driver->WaitUntil(
      [] {
        // The reply comes over a real socket, while the driver counts the game's time. Sleeping on
        // each poll gives the reply real time to arrive before the wait runs out.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ConfigManager::Instance().CanIUse();
      },
      60));

  VelmoraUI::instance->OpenChestWindow();
  UseAllKeys();
  // The keys opened chests 0 to 2. The fourth is tapped before the markers appear, and it must
  // still be open, without a marker, once they have come.
  TapChest(3);
  EXPECT_FALSE(Chest(4).At("item_bg/ad_img").IsActive());
  EXPECT_FALSE(CanTap("ad_btn"));
  driver->Wait(0.6F);
  EXPECT_TRUE(Chest(3).At("item").IsActive());
  EXPECT_FALSE(Chest(3).At("item_bg/chest_img").IsActive());
  EXPECT_FALSE(Chest(3).At("item_bg/ad_img").IsActive());
  EXPECT_TRUE(Chest(4).At("item_bg/ad_img").IsActive());

  // The keys do not add up.
  TapWhenShown("ad_btn");
  driver->Tap("ad_btn");
  // Chest 0 is already open, so tapping it costs no key, and chests 4, 5 and 6 use up three. The
  // ninth turning to "ad" right after them shows that two taps on the button gave 3 keys and not
  // 6.
  for (const int index : {0, 4, 5, 6}) {
    EXPECT_EQ(Chest(8).Name(), "noad");
    TapChest(index);
  }
  EXPECT_EQ(Chest(8).Name(), "ad");
  // Chests 7 and 8 are opened without keys, and the second tap on 8 must not pay again.
  for (const int index : {7, 8, 8}) TapChest(index);

  int shown = 0;
  for (int i = 0; i < 9; ++i) shown += std::stoi(Chest(i).At("item/item_num").Require<engine::CanvasText>().Text());
  EXPECT_EQ(shown, 90);
  // The sum on the nine chests and the coins received agree, so none was paid twice or left out.
  EXPECT_EQ(State().coins, 90);
}

}  // namespace
}  // namespace game
