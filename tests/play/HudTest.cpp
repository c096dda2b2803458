/*
 * Plays the whole game through its driver and checks what is laid over the level: the strip of
 * levels, the counters, the windows and the ways into them. A test writes a save, starts the game,
 * then mixes touches with direct calls on the game's singletons, and reads the outcome from
 * widgets, canvas nodes and the driver's state. Options, settings and saves have to be in place
 * before the start. Tests that try several saves kill the game after each, so that no progress
 * leaks into the next round.
 */
#include <gmock/gmock.h>

#include "core/Tools.h"
#include "data/progress/GameData.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/BuffConfig.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/player/Player.h"
#include "play/GameTest.h"
#include "screens/hud/MainWindow.h"
#include "screens/hud/VelmoraUI.h"
#include "support/Loudness.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using engine::Loudness;
using engine::Widget;

// The middle of a 540 by 960 window. It has to stay clear of every control, since a tap there is
// meant to reach the level itself.
constexpr Vec2 kOpenGround{270, 480};

class HudTest : public GameTest {
 protected:
  void StartAt(int level) {
    WriteSave({.level = level});
    Start();
    driver->Wait(0.5F);
  }

  // Needs a game that is ready and has no window in the way. A failed ASSERT leaves only this
  // helper, and the calling test runs on.
  void StartBattle() {
    driver->Tap(kOpenGround);
    driver->Wait(0.3F);
    ASSERT_EQ(State().battle, "Running");
  }

  // These look the game up afresh on each call, so a test that kills or restarts it does not go on
  // reading the previous one. Do not keep their references across a Kill or Restart.
  static const UIExport_MainWindowByName& Hud() { return VelmoraUI::instance->mainWindowuis; }
  static Node& OnCanvas(std::string_view path) { return VelmoraUI::instance->node().At(path); }
  static engine::Group& PageOf(std::string_view window) {
    return *UIManager::Singleton().GetWindow(window)->ContentPane();
  }
  static Vec2 CentreOf(const Widget& widget) { return widget.PointToStage(widget.Size() * 0.5F); }
  static void Send(int message) { UIManager::Singleton().SendWindowMessage("MainWindow", message); }

  /// The levels in the strip, with a plus after those that are done and brackets around the current one.
  static std::string LevelStrip() {
    std::string strip;
    for (int i = 1; i <= 5; ++i) {
      // The number in the button's name is its place in the strip, not a level: at level 10 the
      // button level1Btn reads 8.
      const auto& button = Hud().subLevel.root->At<engine::Button>(fmt::format("level{}Btn", i));
      const std::string& status = button.ControllerNamed("status").PageName();
      const std::string& level = button.At("levelTxt").Text();
      strip += status == "current" ? "[" + level + "] " : level + (status == "done" ? "+ " : " ");
    }
    return strip;
  }

  static int GreenPips() {
    return static_cast<int>(
        std::ranges::count_if(OnCanvas("HudButtons/spinButton/pips").Children(), [](const Node* pip) {
          // A pip counts as green when its green outweighs its red, so a white or grey one, with
          // equal channels, does not.
          const Color tint = pip->Require<engine::CanvasImage>().Tint();
          return tint.g > tint.r;
        }));
  }

  float MusicLevel() {
    driver->Wait(0.3F);
    // This reading is dropped. It only marks the beginning of the 1.5 seconds that the second one
    // averages, after 0.3 seconds for a change of sound to settle.
    Loudness::Hear();
    driver->Wait(1.5F);
    return Loudness::Hear().average;
  }
};

TEST_F(HudTest, ShowsWhereThePlayerStandsAmongTheLevels) {
  // Level, strip and green pips. The pips fit (level - 1) % 5: level 10 gives 4, and level 26
  // starts over at 0. From level 3 on, the strip begins two levels before the current one.
  const std::tuple<int, const char*, int> cases[] = {
      {1, "[1] 2 3 4 5 ", 0}, {2, "1+ [2] 3 4 5 ", 1}, {10, "8+ 9+ [10] 11 12 ", 4}, {26, "24+ 25+ [26] 27 28 ", 0}};
  for (const auto& [level, strip, pips] : cases) {
    StartAt(level);
    EXPECT_EQ(LevelStrip(), strip);
    EXPECT_EQ(GreenPips(), pips) << level;
    Kill();
  }
}

TEST_F(HudTest, SettingsSilenceTheMusicAndSurviveARestart) {
  // Has to be set before the start. The loudness is measured on what the game really plays, not on
  // its settings.
  options.sound = engine::SoundOutput::Loopback;
  const auto isOn = [](std::string_view name) { return PageOf("SettingWindow").At<engine::Button>(name).IsSelected(); };
  StartAt(1);
  EXPECT_GT(MusicLevel(), -45);

  driver->Tap("settingBtn");
  driver->Wait(0.08F);
  // After 0.08 seconds the window is still growing to its full size, which shows that it opens
  // with an animation.
  EXPECT_LT(PageOf("SettingWindow").Scale().x, 1);
  EXPECT_EQ(log.Count("activity: ShowInterstitialAd"), 1);
  TapWhenShown("soundBtn");
  TapWhenShown("vibrationBtn");
  TapWhenShown("SettingWindow/closeBtn");
  EXPECT_EQ(MusicLevel(), Loudness::kSilence);
  EXPECT_FALSE(State().Shows("SettingWindow"));

  Restart();
  EXPECT_EQ(MusicLevel(), Loudness::kSilence);
  TapWhenShown("settingBtn");
  EXPECT_FALSE(isOn("soundBtn") || isOn("vibrationBtn"));
  TapWhenShown("soundBtn");
  // Only the sound is switched back on, so the two switches must be stored and changed
  // independently of each other.
  EXPECT_TRUE(isOn("soundBtn") && !isOn("vibrationBtn"));
  TapWhenShown("SettingWindow/closeBtn");
  driver->Wait(0.5F);
  StartBattle();
  EXPECT_GT(MusicLevel(), -45);
}

TEST_F(HudTest, NothingBehindTheSettingsCanBeTouched) {
  StartAt(1);
  driver->Tap("settingBtn");
  driver->Wait(0.5F);
  // The driver lists the controls that a touch can reach, so everything listed has to belong to
  // the window. The later tap on its closeBtn proves that the list is not simply empty.
  for (const GameState::Control& control : State().controls) {
    EXPECT_THAT(control.path, testing::StartsWith("SettingWindow/"));
  }
  // This tap misses the window's controls. The battle is still Ready at the end, so it did not
  // fall through to the level and start play.
  driver->Tap({270, 900});
  TapWhenShown("SettingWindow/closeBtn");
  driver->Wait(0.5F);
  EXPECT_EQ(State().battle, "Ready");
  EXPECT_TRUE(State().FindControl("shopBtn") && State().FindControl("spinButton"));
}

TEST_F(HudTest, ATapStartsPlayOnceAndNotWhileAnotherScreenClaimsIt) {
  StartAt(1);
  GameData& data = GameData::Singleton();
  // The flags are set by hand, one at a time, without opening the screens. Each alone has to be
  // enough to hold back the start.
  for (bool* isOpen : {&data.isSpinWindowOpen, &data.isWeaponUIOpen, &data.isShopOpen}) {
    *isOpen = true;
    driver->Tap(kOpenGround);
    driver->Wait(0.3F);
    EXPECT_EQ(State().battle, "Ready");
    *isOpen = false;
  }

  // StartBattle taps the same spot again at once. The log line counted below still appears once,
  // so the second tap did not start another run.
  driver->Tap(kOpenGround);
  StartBattle();
  EXPECT_EQ(log.Count("True False False"), 1);
  ASSERT_EQ(State().controls.size(), 1U) << "nothing else may steal the steering finger";
  EXPECT_TRUE(State().FindControl("skillButton"));
}

TEST_F(HudTest, OnlyTheFirstUltimateOfALevelIsFree) {
  StartAt(1);
  StartBattle();
  const Node& videoIcon = OnCanvas("HudButtons/skillBar/skillButton/videoIcon");
  EXPECT_FALSE(videoIcon.IsActive());
  driver->Tap("skillButton");
  // The icon appears as soon as the free ultimate is used, while that ultimate is still running.
  // It announces the price of the next one.
  EXPECT_TRUE(videoIcon.IsActive() && Player::Singleton->isSkilling);
  driver->Wait(0.3F);
  EXPECT_FALSE(Player::Singleton->isSkilling);

  PushGameCtr::Singleton().Restart();
  // Asks for the icon's own switch. IsActive would also be false if merely the bar around it were
  // hidden.
  EXPECT_FALSE(videoIcon.IsActiveSelf());
}

TEST_F(HudTest, ASceneMayWireButtonsThatFillAndSpendTheEnergyOrRestart) {
  StartAt(1);
  StartBattle();
  // Finds an action by name as a scene file would: the lookup is given the name, the UI declares
  // its actions to it, and the match is called.
  const auto run = [](std::string_view action) {
    Actions actions(*VelmoraUI::instance, action);
    VelmoraUI::instance->DeclareActions(actions);
    actions.Found()();
  };
  run("FillEnergy");
  EXPECT_EQ(Player::Singleton->energy, Player::kFullEnergy);
  run("OnSkillButtonPressed");
  EXPECT_EQ(Player::Singleton->energy, 0);
  EXPECT_TRUE(Player::Singleton->isSkilling);

  VelmoraUI::instance->ShowRestartButton();
  VelmoraUI::instance->ShowWeaponUnlockUICloseButton();
  for (const char* button : {"restartButton", "weaponUnlockUICloseButton"}) {
    // The buttons are tried on a battle that has ended. Each has to hide itself and bring the game
    // back to where a tap starts play, which StartBattle confirms.
    PushGameCtr::Singleton().GameOver();
    TapWhenShown(button);
    EXPECT_FALSE(OnCanvas(button).IsActive());
    driver->Wait(1.5F);
    StartBattle();
  }
}

TEST_F(HudTest, PickUpsFlyToTheirOwnCountersInAnyWindow) {
  StartAt(1);
  driver->Resize(1280, 720);
  const engine::Group& overlay = PageOf("OverWindow");
  // Children that the overlay has anyway. A flying icon is added behind them, so its index equals
  // this count.
  const int marks = overlay.ChildCount();
  for (const auto& [tag, counter] :
       {std::pair{DataComponent::kCoins, Hud().goldBtn}, {DataComponent::kGreenCoins, Hud().greenCoin1Btn}}) {
    PropInfo prop{{600, 900}, {}};
    prop.data.id = tag;
    Tools::SendFlyGoldUIPos(prop);
    driver->Wait(0.1F);
    ASSERT_EQ(overlay.ChildCount(), marks + 1);

    const Ref<Widget> icon = overlay.Child(marks);
    Vec2 lastSeen;
    // The reference turns empty when the icon is removed, which ends the wait. Until then the
    // comma expression notes the centre and yields false, so `lastSeen` ends up as the last place
    // before the icon vanished.
    ASSERT_TRUE(driver->WaitUntil([&] { return !icon || (lastSeen = CentreOf(*icon), false); }, 5));
    EXPECT_LT(Distance(lastSeen, CentreOf(counter->At("icon"))), 70) << tag;
    driver->Wait(0.08F);
    EXPECT_LT(Hud().goldBtn->At("title").Scale().x, 1);
  }

  Tools::SendFlyMultGoldUIPos(Vec2(600, 900));
  driver->Wait(0.8F);
  // One call sends ten icons, and after 0.8 seconds all ten are still in the overlay.
  EXPECT_EQ(overlay.ChildCount(), marks + 10);
}

TEST_F(HudTest, TheComboCountsDownAndStartsOverWithEachHit) {
  StartAt(1);
  const UIExport_ComboByName& combo = Hud().combo;
  for (const char* count : {"x1", "x2"}) {
    GameData::Singleton().AddCombo(1);
    EXPECT_EQ(combo.coinTxt->Text(), count);
    EXPECT_EQ(combo.timeTxt->Text(), "3");
    // Leaves half a second of the three, so the second round's hit arrives before the combo ends.
    // It raises the count to x2 and sets the time back to 3.
    driver->Wait(2.5F);
    EXPECT_EQ(combo.timeTxt->Text(), "1");
    // Half a second of three would fill only 0.17. The image shows what is left of the current
    // second, while the text rounds up to 1.
    EXPECT_NEAR(combo.timeImage->Fill(), 0.5F, 0.02F);
  }
  EXPECT_TRUE(combo.root->IsVisible());
  driver->Wait(2.6F);
  EXPECT_FALSE(combo.root->IsVisible());
}

TEST_F(HudTest, OffersBuffsOnlyOnLaterLevelsThatAreNotGold) {
  // Level 9 is too early, 11 is late enough, and 15 is late enough but gold.
  for (const auto& [level, isOffered] : {std::pair{9, false}, {11, true}, {15, false}}) {
    StartAt(level);
    // Weighs the roll heavily towards an offer, so that a missing one is due to the level and not
    // to chance.
    BuffConfig::Singleton().ShowBuffWeight = 99;
    Send(MainWindow::kRollBuffOffer);
    // The offer is still there after 4.5 seconds and has to be gone a second later.
    driver->Wait(4.5F);
    EXPECT_EQ(State().FindControl("buffComp/adBtn") != nullptr, isOffered) << level;
    driver->Wait(1);
    EXPECT_FALSE(State().FindControl("buffComp/adBtn")) << level;
    Kill();
  }
}

TEST_F(HudTest, AnAcceptedBuffCountsDownAndEnds) {
  StartAt(11);
  BuffConfig::Singleton().ShowBuffWeight = 99;
  for (BuffItem& buff : BuffConfig::Singleton().items) buff.time = 3;
  Send(MainWindow::kRollBuffOffer);
  driver->Wait(0.5F);
  driver->Tap("buffComp/adBtn");
  driver->Wait(0.5F);
  // The texts are read about 0.5 and 1.5 seconds after the tap. A second after that the row has
  // gone from the list, and the buff from the progress.
  for (const char* shown : {"00:03", "00:02"}) {
    ASSERT_EQ(Hud().buffList->ItemCount(), 1);
    EXPECT_EQ(UIExport_BuffItemByName(*Hud().buffList->CellOf(0)).timeTxt->Text(), shown);
    driver->Wait(1);
  }
  EXPECT_EQ(Hud().buffList->ItemCount(), 0);
  EXPECT_TRUE(GameData::Singleton().buffs.items.empty());
  // Accepting the offer must not pass for the tap that starts play.
  EXPECT_EQ(State().battle, "Ready");
}

TEST_F(HudTest, BuffsThatRanOutUnseenLeaveWhenTheListIsNextDrawn) {
  StartAt(11);
  BuffList& buffs = GameData::Singleton().buffs;
  buffs.AddBuff(BuffType::speedup);
  buffs.AddBuff(BuffType::zoomIn);
  // The clock jumps without a frame being run, so both buffs are out of date while they still
  // stand in the list.
  Driver::ShiftClock(3600);
  buffs.AddBuff(BuffType::bati);
  buffs.AddBuff(BuffType::zoomIn);
  driver->Wait(3);
  // Four were added and two remain: speedup has run out, and zoomIn counts once, with its new
  // time.
  EXPECT_EQ(Hud().buffList->ItemCount(), 2);
  EXPECT_TRUE(buffs.ContainBuff(BuffType::bati) && buffs.ContainBuff(BuffType::zoomIn));
}

TEST_F(HudTest, TheWaysIntoOtherScreensAllStepAsideForOne) {
  // Collects the names in a fixed order, so that one matcher can check them all. Two are canvas
  // nodes and the third is a widget, hence the different questions.
  const auto shown = [] {
    std::vector<std::string> names;
    for (const char* button : {"HudButtons/shopBtn", "HudButtons/spinButton"}) {
      if (OnCanvas(button).IsActive()) names.emplace_back(button);
    }
    if (Hud().greenCoin2Btn->IsShown()) names.emplace_back("greenCoin2Btn");
    return names;
  };
  StartAt(1);
  const auto all = testing::ElementsAre("HudButtons/shopBtn", "HudButtons/spinButton", "greenCoin2Btn");
  EXPECT_THAT(shown(), all);
  for (const auto& [opener, closer] :
       {std::pair{"settingBtn", "SettingWindow/closeBtn"}, {"greenCoin2Btn", "slotScroll/closeBtn"}}) {
    SCOPED_TRACE(opener);
    TapWhenShown(opener);
    driver->Wait(0.5F);
    // The opener hides as well: greenCoin2Btn has to vanish behind the very screen that it opens.
    EXPECT_THAT(shown(), testing::IsEmpty());
    TapWhenShown(closer);
    driver->Wait(0.5F);
    EXPECT_THAT(shown(), all);
  }
}

TEST_F(HudTest, HoldingTheSettingsButtonOpensTheDebugPanelOnlyForTesters) {
  for (const bool isDebug : {false, true}) {
    // Must come before the start. The doubled braces are literal ones for fmt, so the file reads
    // {"IsDebug": false} in the first round.
    Tune(fmt::format(R"({{"IsDebug": {}}})", isDebug));
    StartAt(1);
    driver->Down(State().FindControl("settingBtn")->point);
    driver->Wait(1.1F);
    driver->Up();
    TapWhenShown("SettingWindow/closeBtn");
    driver->Wait(0.5F);
    // Asked only after the settings have closed, because controls behind that window are not
    // listed. The long press opens the settings in both rounds.
    EXPECT_EQ(State().FindControl("okBtn") != nullptr, isDebug);
    Kill();
  }
}

TEST_F(HudTest, AWideWindowShowsTheLogoBesideTheLevelAndNotOverItsFarEnd) {
  // The box of a widget on the screen. The mapping may turn an axis over, so the two corners are
  // sorted into a lower and an upper one.
  const auto screenBox = [](const Widget& widget) {
    const engine::Viewport& viewport = engine::Service<engine::Viewport>();
    const Vec2 corner = viewport.StageToScreen(widget.PointToStage({0, 0}));
    const Vec2 opposite = viewport.StageToScreen(widget.PointToStage(widget.Size()));
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  const auto isIn = [](Vec2 point, const std::pair<Vec2, Vec2>& box) {
    return glm::all(glm::greaterThanEqual(point, box.first)) && glm::all(glm::lessThanEqual(point, box.second));
  };
  for (const int level : {1, 3, 5}) {
    StartAt(level);
    const Widget& logo = Hud().main.root->At("logo");
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {2340, 1080}}) {
      SCOPED_TRACE(fmt::format("level {} at {}x{}", level, width, height));
      driver->Resize(width, height);
      driver->Wait(0.1F);
      const auto box = screenBox(logo);
      EXPECT_TRUE(isIn(box.first, {Vec2(0), Vec2(width, height)}) && isIn(box.second, {Vec2(0), Vec2(width, height)}));
      for (const GameState::Control& control : State().controls) {
        // Control points run the other way vertically than the box does, and have to be flipped
        // before the comparison.
        EXPECT_FALSE(isIn(engine::TheScreen().Flip(control.point), box)) << control.path;
      }
      const engine::Camera& camera = *engine::Camera::Main();
      int hidden = 0;
      for (const Ref<Enemy>& enemy : EnemyGenerator::Singleton().Enemies(PushGameCtr::Singleton().curLevelIndex)) {
        const Vec3 feet = enemy->node().Position();
        // An enemy counts once if its feet or the point one unit above them lie under the logo.
        hidden += isIn(Vec2(camera.WorldToScreen(feet)), box) || isIn(Vec2(camera.WorldToScreen(feet + kUp)), box);
      }
      EXPECT_EQ(hidden, 0) << "enemies under the logo";
    }
    driver->Resize(540, 960);
    driver->Wait(0.1F);
    EXPECT_NEAR(CentreOf(logo).x, engine::Service<engine::Viewport>().Size().x / 2, 0.5)
        << "A tall window keeps it over the page";
    Kill();
  }
}

}  // namespace
}  // namespace game
