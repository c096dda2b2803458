/*
 * Drives the slot machine window through the running game, with taps and simulated time, and
 * compares the reels on screen with the green coin balance and the log. The fixture saves a player
 * with 20 coins, and Open() starts the game if needed and brings up the window. SpinFor() forces a
 * chosen result through DebugTool, while Payline() reads back the pictures that came to rest in
 * the middle. The balance lives in the GameData singleton and the save, so tests that spin
 * repeatedly carry their expected balance from one round to the next. The last two tests exercise
 * a single cell and a model button without the window.
 */
#include <gmock/gmock.h>

#include "core/DebugTool.h"
#include "data/progress/GameData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/widgets/Widgets.h"
#include "minigames/slot/SlotModelButton.h"
#include "minigames/slot/SlotRules.h"
#include "minigames/slot/SlotWindow.h"
#include "play/GameTest.h"
#include "ui/BaseWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using testing::Each;

class SlotMachine : public GameTest {
 protected:
  static constexpr int kBalance = 20;

  SlotMachine() { WriteSave({.level = 6, .greenCoins = kBalance}); }

  // Starts the game only when there is no driver, so a test may call this first, after Quit(), or
  // again in a running game to reopen the window. The short wait lets the window settle before the
  // first tap.
  void Open() {
    if (!driver) Start();
    TapWhenShown("greenCoin2Btn");
    driver->Wait(0.4F);
  }

  // Looks the window up by name on each call, so no reference is kept across a close or a restart.
  // The window has to be open, since the result of GetWindow() is dereferenced unchecked.
  static engine::Group& Machine() {
    return UIManager::Singleton().GetWindow("SlotWindow")->ContentPane()->At<engine::Group>("slotScroll");
  }

  static bool IsIdle() { return Machine().At("spinBtn").IsEnabled(); }
  static int Cost() { return SlotRules().PerCost(); }
  // A reward without a prize counts as 0, which lets the balance sums treat a losing spin like a
  // winning one.
  static int Prize(int reward) { return SlotRules::Prize(reward).value_or(0); }
  static int Balance() { return GameData::Singleton().GreenCoin(); }

  void SpinFor(int reward) {
    // The forced result has to be in place before the tap that starts the spin. It stays set
    // afterwards.
    DebugTool::Singleton->testRewardId = reward;
    driver->Tap("slotScroll/spinBtn");
  }

  /// The pictures of the cells that stand exactly in the middle of their reels.
  static std::vector<std::string> Payline() {
    const auto middle = [](const engine::Widget& widget) { return widget.PointToStage(widget.Size() / 2.0F); };
    std::vector<std::string> pictures;
    for (engine::Widget* row : Machine().At<engine::Group>("rowList").Children()) {
      const auto& reel = row->As<engine::Group>()->At<engine::Group>("columnList");
      for (engine::Widget* cell : reel.Children()) {
        // A cell counts only within half a unit of the middle of its reel. A reel that halts
        // between two rows therefore adds no picture, and the size checks on the result notice it.
        if (!cell->IsVisible() || Distance(middle(*cell), middle(reel)) > 0.5F) continue;
        pictures.push_back(cell->As<engine::Group>()->At<engine::Loader>("iconLoader").Address());
      }
    }
    return pictures;
  }

  // ASSERT_EQ leaves only this helper, so the calling test goes on after a failure here. It also
  // guards pictures.front() against an empty list.
  static void ExpectPayline(int reward) {
    const std::vector<std::string> pictures = Payline();
    ASSERT_EQ(pictures.size(), 3U);
    if (reward > 0) {
      EXPECT_THAT(pictures, Each("UI/Slot/symbol_" + std::to_string(reward)));
    } else {
      // A loss needs the first picture to differ from the other two: A, B, B passes, while A, A, B
      // and A, A, A fail.
      EXPECT_EQ(std::ranges::count(pictures, pictures.front()), 1);
    }
  }
};

TEST_F(SlotMachine, ThePaylineAgreesWithThePayoutAtAnyFrameRate) {
  Open();
  for (const int framesPerSecond : {10, 30, 60}) {
    for (const int reward : {0, 1, 2, 3}) {
      SCOPED_TRACE(fmt::format("reward {} at {} frames a second", reward, framesPerSecond));
      // Worked out before the spin, because the balance carries over from the rounds before. The
      // cost is taken for a losing spin too, where Prize(0) adds what value_or() yields.
      const int expected = Balance() - Cost() + Prize(reward);
      SpinFor(reward);
      // Gives the reels at most six simulated seconds at any rate, for example 60 frames of 0.1 s
      // or 360 frames of 1/60 s, and leaves as soon as the spin button is enabled again. If they
      // never become idle, the checks below run on whatever is showing.
      for (int frame = 0; frame < 6 * framesPerSecond && !IsIdle(); ++frame) {
        driver->App().RunFrame(1.0F / static_cast<float>(framesPerSecond));
      }
      ExpectPayline(reward);
      EXPECT_EQ(Balance(), expected);
    }
  }
}

TEST_F(SlotMachine, StopEndsARollEarlyAndDoesNothingToStillReels) {
  Open();
  const std::vector<std::string> before = Payline();
  driver->Tap("stopBtn");
  driver->Wait(0.5F);
  EXPECT_EQ(Payline(), before);

  SpinFor(3);
  driver->Tap("stopBtn");
  driver->Wait(0.5F);
  // Half a second after the first stop tap no reel has logged its " local:" line yet. The second
  // tap brings three of them within 0.35 s, long before the six seconds allowed for an ordinary
  // roll.
  EXPECT_EQ(log.Count(" local:"), 0);
  driver->Tap("stopBtn");
  driver->Wait(0.35F);
  EXPECT_EQ(log.Count(" local:"), 3);
  ASSERT_TRUE(driver->WaitUntil(IsIdle, 6));
  ExpectPayline(3);
}

TEST_F(SlotMachine, AWinIsPaidOnceWheneverTheWindowClosesOrTheGameQuits) {
  Start();
  // Runs on through all six rounds, each adding Prize(2) - Cost(). A win that is lost or paid
  // twice would shift the balance in its own round and in those after it.
  int expected = kBalance;
  // While the reels roll, while the coins fly, and after they have landed.
  for (const float seconds : {0.5F, 3.2F, 5.0F}) {
    for (const bool quits : {false, true}) {
      Open();
      SpinFor(2);
      driver->Wait(seconds);
      if (quits) {
        // Restart() leaves the window closed just as the close button does, so Open() at the top
        // of the loop serves both cases.
        Restart();
      } else {
        driver->Tap("slotScroll/closeBtn");
        driver->Wait(1.5F);
      }
      expected += Prize(2) - Cost();
      EXPECT_EQ(Balance(), expected) << seconds << (quits ? " s, quit" : " s, closed");
    }
  }
}

TEST_F(SlotMachine, GreenCoinsAddUpAfterAnySequenceOfSpinsVideosAndCloses) {
  // Every drawn result is in the log, so the balance can be foretold without looking at how it was paid.
  const auto drawnPrizes = [this] {
    constexpr std::string_view kDrawn = "奖励 id：";
    int prizes = 0;
    for (const engine::LogTap::Line& line : log.lines) {
      const std::size_t at = line.text.find(kDrawn);
      if (at != std::string::npos) prizes += Prize(std::stoi(line.text.substr(at + kDrawn.size())));
    }
    return prizes;
  };
  // The fixed seed makes the 80 steps the same in each run, so a failing step can be reached
  // again.
  engine::RandomStream chance(1);
  int coinSpins = 0;
  Open();
  for (int step = 0; step < 80; ++step) {
    SCOPED_TRACE(step);
    // A draw whose button is not on show, or that matches no branch, just lets time pass.
    const int act = chance.Range(0, 6);
    if (act == 0 && State().FindControl("slotScroll/spinBtn")) {
      driver->Tap("slotScroll/spinBtn");
      // Only spins paid with coins are counted. Video spins cost nothing, but their prizes still
      // enter through the log.
      ++coinSpins;
    } else if (act == 1 && State().FindControl("adSpinBtn")) {
      driver->Tap("adSpinBtn");
    } else if (act == 2 && State().FindControl("stopBtn")) {
      driver->Tap("stopBtn");
    } else if (act == 3 || act == 4) {
      act == 3 ? driver->Tap("slotScroll/closeBtn") : Restart();
      // Compared only after a close or a restart, because a drawn prize may still be on its way to
      // the balance while the reels or coins move. No wait comes in between, so the payment must
      // be settled by then.
      EXPECT_EQ(Balance(), kBalance - coinSpins * Cost() + drawnPrizes());
      Open();
    }
    driver->Wait(chance.Range(0.0F, 5.0F));
  }
  driver->Tap("slotScroll/closeBtn");
  EXPECT_EQ(Balance(), kBalance - coinSpins * Cost() + drawnPrizes());
  // Makes sure that the random walk won something, as the sums above would also agree if no prize
  // had ever been drawn.
  EXPECT_GT(log.Count("slot 获得绿币："), 0);
}

TEST_F(SlotMachine, AVideoSpinsFiveTimesOutOfThePoolAndMidnightStartsNoSecondSpin) {
  Open();
  // Video prizes come out of the pool, so coins and pool together must stay the same however the
  // five spins turn out.
  const int wealth = Balance() + GameData::Singleton().freeSpinCoinPool;
  driver->Tap("adSpinBtn");
  EXPECT_EQ(Machine().At("remainCountTxt").Text(), "4/5");

  // Sixteen hours carry the clock past midnight while the series still rolls. The counter goes
  // back from 4/5 to 5/5, yet the video button stays away until the running series is over.
  Driver::ShiftClock(16 * 3600);
  driver->Wait(1.1F);
  EXPECT_EQ(Machine().At("remainCountTxt").Text(), "5/5");
  EXPECT_THAT(Machine().At("remainTimeTxt").Text(), testing::StartsWith("Free Spin: 22:59:"));
  EXPECT_EQ(State().FindControl("adSpinBtn"), nullptr);

  ASSERT_TRUE(driver->WaitUntil(IsIdle, 25));
  // Exactly five draws: the refill in the middle neither cuts the series short nor adds another
  // one.
  EXPECT_EQ(log.Count("奖励 id："), 5);
  EXPECT_EQ(Balance() + GameData::Singleton().freeSpinCoinPool, wealth);
}

TEST_F(SlotMachine, TheFreeSeriesRunOutAndRefillOvernight) {
  const auto spendEveryFreeSeries = [this] {
    // Closing right after the tap leaves one drawn result per series, so five series log five
    // results and not twenty-five.
    for (int series = 0; series < 5; ++series) {
      Open();
      driver->Tap("adSpinBtn");
      driver->Tap("slotScroll/closeBtn");
    }
  };
  spendEveryFreeSeries();
  EXPECT_EQ(log.Count("奖励 id："), 5);
  Restart();
  Open();
  EXPECT_EQ(State().FindControl("adSpinBtn"), nullptr);

  Quit();
  // The day moves on while the game is not running, and Open() then starts it on the new date.
  // Further down, ShiftClock() moves the time under a running game instead.
  ++options.now->day;
  Open();
  EXPECT_EQ(Machine().At("remainCountTxt").Text(), "5/5");
  EXPECT_NE(State().FindControl("adSpinBtn"), nullptr);

  // A game left open over midnight refills them when the machine is next shown.
  driver->Tap("slotScroll/closeBtn");
  spendEveryFreeSeries();
  Driver::ShiftClock(24 * 3600);
  Open();
  EXPECT_EQ(Machine().At("remainCountTxt").Text(), "5/5");
}

TEST_F(SlotMachine, TheExchangeButtonOpensTheConfiguredAddressWithTheBalance) {
  Open();
  driver->Tap("exchangeBtn");
  EXPECT_EQ(log.Count("?v="), 0);

  Quit();
  WriteSettings(R"({"exchangeUrl": "https://example.test/swap"})");
  Open();
  driver->Tap("exchangeBtn");
  // Nothing was spun, so the address carries the untouched starting balance of 20.
  EXPECT_EQ(log.Count("browser: https://example.test/swap?v=20"), 1);
}

TEST_F(SlotMachine, TheLayoutChecksMoveTheReelsByWholeRows) {
  Open();
  // The cast to a reference throws std::bad_cast if the window is of another class, so the test
  // stops before it moves anything.
  auto& window = dynamic_cast<SlotWindow&>(*UIManager::Singleton().GetWindow("SlotWindow"));
  window.TestMove();
  window.TestMove1();
  EXPECT_EQ(log.Count("sxy:"), SlotRules::kReelCount);
  // Three centred cells show that the moves ended on whole rows, as a reel left between rows would
  // add none.
  EXPECT_EQ(Payline().size(), 3U);
}

TEST_F(SlotMachine, ACellPlaysAnEffectAsOftenAsAsked) {
  AddFile("UI/Slot/eft_1.json", R"({"frames": ["UI/Base/white", "UI/Base/disc"], "fps": 10})");
  Start();
  const SlotItemComp cell(*UIManager::CreateUIPage({"Slot", "SlotItem"}, false), 0, "Slot");
  ASSERT_EQ(cell.GetEftFrameCount(1), 2);
  const Object owner;
  bool hasEnded = false;
  // Two frames at 10 frames a second, shown three times, take 0.6 s. The handler must therefore be
  // silent at 0.5 s and have run at 0.7 s.
  cell.ShowFrameEft("Slot", "eft_1", 2, {&owner, [&hasEnded] { hasEnded = true; }}, 3);
  driver->Wait(0.5F);
  EXPECT_FALSE(hasEnded);
  driver->Wait(0.2F);
  EXPECT_TRUE(hasEnded);
}

TEST_F(SlotMachine, AModelButtonSinksAlongItsOwnAxisAndSpringsBack) {
  AddFile("Cabinet.json", R"({"scale": 2, "children": [{"rotation": [90, 0, 0], "components": {
    "MeshRenderer": {"mesh": {"shape": "sphere", "radius": 1}, "material": {"color": [0.5, 0.5, 0.5]}},
    "SlotModelButton": {}}}]})");
  Start();
  Node& button = engine::Instantiate("Cabinet")->Child(0);
  // A reference, so both colour checks below read the live material and not a copy.
  const Color& color = button.Require<engine::MeshRenderer>().OwnMaterial().color;
  button.Require<SlotModelButton>().On();
  driver->Wait(0.25F);
  // The quarter turn about x lays the button's own y axis along the world's z, so sinking shows as
  // -0.1 in z and leaves y alone.
  EXPECT_LT(Distance(button.Position(), Vec3(0, 0, -0.1F)), 1e-4F);
  EXPECT_FLOAT_EQ(color.r, 0.65F);

  button.Require<SlotModelButton>().OnOff();
  driver->Wait(0.4F);
  EXPECT_EQ(button.Position(), kZero);
  EXPECT_FLOAT_EQ(color.r, 0.5F);
}

}  // namespace
}  // namespace game
