/*
 * Plays the fortune wheel in a running game, mostly by tapping its controls, and checks what it
 * pays, shows, logs and keeps across restarts. The fixture opens the wheel from a written save and
 * fixes an outcome either by setting the stored roll or, for the quiet piece, by seeding the
 * generator as well. Tests then run frames until the wheel stops, claim the prize and compare the
 * balances with their own sums. A roll has to be set before the tap that uses it, and a prize that
 * needs a claim must be claimed before the next spin. The lamp shows and the odds tool are tested
 * here too.
 */
#include <gmock/gmock.h>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasText.h"
#include "minigames/wheel/FortuneWheelManager.h"
#include "minigames/wheel/LampShow.h"
#include "play/GameTest.h"
#include "resources/sound/SoundManager.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace game {
namespace {

class FortuneWheel : public GameTest {
 protected:
  /// For each piece but the quiet one, which it never gives, a roll of the lucky table that lands there.
  static constexpr std::array kLuckyRolls{0, 115, 30, 80, 100, 50, 150, 1};

  // The save has to be on disk before Start, which launches the game that reads it.
  void Open(const Save& save) {
    WriteSave(save);
    Start();
    Reopen();
  }

  // Also serves after a close or a Restart, since it needs only the button that leads to the
  // wheel. A failed ASSERT leaves just this helper, not the test that called it.
  void Reopen() {
    TapWhenShown("spinButton");
    ASSERT_TRUE(driver->WaitUntil([] { return State().FindControl("FortuneWheel/closeBtn"); }, 2));
  }

  // Looked up afresh on each call, because a Restart replaces the whole game. Don't keep a
  // reference from here across one.
  static FortuneWheelManager& Wheel() { return *FortuneWheelManager::ins; }
  static Node& At(std::string_view path) { return Wheel().node().At(path); }
  static const std::string& TextAt(std::string_view path) { return At(path).Require<engine::CanvasText>().Text(); }
  static const std::string& PictureAt(std::string_view path) {
    return At(path).Require<engine::CanvasImage>().GetSprite()->Path();
  }
  static int Amount(int piece) { return Wheel().PiecesOfWheel.at(piece).rewardAmount; }
  static int Coins() { return WheelRules::Coin(); }

  /// A spin on the lucky table, which video spins and a week's first paid spins use.
  void Spin(std::string_view button, int piece) {
    // The roll is stored before the tap, so the spin uses it. For example, piece 3 stores 80.
    Wheel().rules.WheelRandomInt = kLuckyRolls.at(piece);
    driver->Tap(button);
    driver->Wait(0.1F);
  }

  /// An ordinary paid spin, with the generator set so that it draws table 1.
  void SpinToQuietPiece() {
    // With the index back at 0 and the week checked, the spin isn't taken for the week's first
    // paid one, which would use the lucky table.
    engine::Prefs().SetInt("WheelIndex", 0);
    Wheel().rules.CheckWeek();
    Wheel().rules.WheelRandomInt = 160;
    std::uint64_t seed = 0;
    // Tries seeds 0, 1, 2 and so on until the first draw after seeding picks table 1.
    for (Random().Seed(seed); WheelOdds::WheelChance() != 1;) Random().Seed(++seed);
    // The trial draw has moved the generator on, so the same seed is set again for the spin to
    // repeat that draw.
    Random().Seed(seed);
    // Called directly rather than through a tap, so no frame runs between the seeding and the
    // draw.
    Wheel().TurnWheel();
  }

  /// In the longest frames there are, to save time.
  void RunUntilAward() {
    // The limit of 200 frames, 20 seconds of game time, makes a wheel that never stops fail the
    // test instead of hanging it.
    for (int frame = 0; frame < 200 && Wheel().motion.IsTurning(); ++frame) driver->App().RunFrame(0.1F);
    ASSERT_FALSE(Wheel().motion.IsTurning());
  }

  // For pieces that open the popup only; the quiet piece pays without one. The wait at the end
  // gives the popup time to go before the next tap.
  void Claim(std::string_view button) {
    RunUntilAward();
    TapWhenShown(button);
    driver->Wait(0.7F);
  }

  /// The piece whose icon is nearest to the pointer.
  static int PieceUnderPointer() {
    const std::vector<Node*> pieces = Wheel().motion.Wheel().Children();
    const auto gap = [](Node* piece) { return Distance(piece->At("icon").Position(), At("wheel/pointer").Position()); };
    // Measures on-screen distance instead of working from the wheel's angle, so it checks the
    // motion independently. The index comes from the piece itself, not from its place among the
    // children.
    return (*std::ranges::min_element(pieces, {}, gap))->Require<PieceObject>().index;
  }
};

TEST_F(FortuneWheel, ThePointerRestsOnThePieceThatPaysInEverySettle) {
  Open({.level = 3, .coins = 5000});
  for (int piece = 0; piece < WheelOdds::kPieceCount; ++piece) {
    // One category and a different amount for each piece, so that the preview text and the gain in
    // coins both identify the piece: piece 3 must show 13 and pay 13.
    Wheel().PiecesOfWheel[piece].rewardCategory = RewardEnum::Gold;
    Wheel().PiecesOfWheel[piece].rewardAmount = 10 + piece;
  }
  for (int piece = 0; piece < WheelOdds::kPieceCount; ++piece) {
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(fmt::format("piece {}, variant {}", piece, variant));
      if (piece == WheelOdds::kQuietPiece) {
        SpinToQuietPiece();
      } else {
        Spin("videoSpinBtn", piece);
      }
      // Read after the spin has started, when a paid spin has already taken its price, so that the
      // difference below is the prize alone.
      const int before = Coins();
      // Replaced while the wheel is turning, so that each piece is tried with settles 0, 1 and 2.
      Wheel().motion.randomChange = variant;
      RunUntilAward();
      EXPECT_EQ(PieceUnderPointer(), piece);
      EXPECT_EQ(TextAt("preview/amount"), std::to_string(10 + piece));
      if (piece != WheelOdds::kQuietPiece) Claim("claimBtn");
      EXPECT_FALSE(Wheel().IsBusy());
      EXPECT_EQ(Coins(), before + 10 + piece);
    }
  }
}

TEST_F(FortuneWheel, ThePreviewFollowsThePointerWhicheverWayTheWheelCreeps) {
  Open({.level = 3});
  bool hasTurnedBack = false;
  for (const auto& [piece, settle] : {std::pair{2, 2}, {5, 2}, {3, 0}, {6, 1}}) {
    Spin("videoSpinBtn", piece);
    Wheel().motion.randomChange = settle;
    for (int frame = 0; Wheel().motion.IsTurning(); ++frame) {
      driver->App().RunFrame(0.05F);
      hasTurnedBack |= Wheel().motion.IsTurningBack();
      // The signed distance to the nearest multiple of the piece angle, so a wheel just short of a
      // middle gives a small negative number and not nearly a whole piece.
      const float offMiddle = std::remainder(Wheel().motion.Wheel().LocalEuler().z, WheelOdds::kPieceAngle);
      // The first 20 frames, one second of game time, are left out as well.
      if (frame < 20 || std::abs(offMiddle) > 16) continue;  // Near a pin, the pointer is in two pieces.
      ASSERT_EQ(PictureAt("preview/icon"), Wheel().PiecesOfWheel[PieceUnderPointer()].rewardIcon->Path()) << frame;
      ASSERT_EQ(TextAt("preview/amount"), std::to_string(Amount(PieceUnderPointer())))
          << frame;  // Coins share an icon.
    }
    Claim("claimBtn");
  }
  // Without a settle that creeps backwards, the loop would pass without having tested that
  // direction.
  EXPECT_TRUE(hasTurnedBack);
}

TEST_F(FortuneWheel, CoinsAndTicketsAddUp) {
  Open({.level = 3, .coins = 10, .tickets = 1});
  const int cost = Wheel().rules.turnCost;
  // While a ticket is left the button shows the price in tickets; once it is spent, the price in
  // coins.
  EXPECT_EQ(TextAt("spinBtn/price"), "1");
  Spin("FortuneWheel/spinBtn", 7);
  Claim("claimBtn");
  int coins = 10 + Amount(7);
  EXPECT_EQ(State().tickets, 0);
  EXPECT_EQ(TextAt("spinBtn/price"), std::to_string(cost));

  // The next tap is meant to be refused, which holds only while the first prize leaves the balance
  // below the price.
  ASSERT_LT(coins, cost);
  driver->Tap("FortuneWheel/spinBtn");
  EXPECT_FALSE(Wheel().IsBusy());
  TapWhenShown("videoCoinsBtn");
  driver->Wait(0.1F);
  coins += 50;

  Spin("videoSpinBtn", 3);
  Claim("claimTwiceBtn");
  coins += 2 * Amount(3);
  EXPECT_EQ(TextAt("coins/amount"), std::to_string(coins));

  // Paid in coins, as the only ticket is gone. The quiet piece then gives a ticket, without a
  // claim.
  SpinToQuietPiece();
  RunUntilAward();
  driver->Wait(0.1F);
  coins -= cost;
  EXPECT_EQ(TextAt("tickets/amount"), "1");

  driver->Tap("FortuneWheel/closeBtn");
  // Kill leaves out the driver's own Quit, so the balances must survive without it.
  Kill();
  Start();
  EXPECT_EQ(State().coins, coins);
  EXPECT_EQ(State().tickets, 1);
}

TEST_F(FortuneWheel, CoinsAndTicketsAddUpAfterAnySequenceOfSpinsVideosAndCloses) {
  Open({.level = 3, .coins = 250, .tickets = 1});
  int coins = 250;
  int tickets = 1;
  // The test's own account of a prize: Money adds tickets, Gem4 changes neither balance, and the
  // other categories add coins.
  const auto earn = [&](int piece) {
    const PieceFeatures& features = Wheel().PiecesOfWheel.at(piece);
    if (features.rewardCategory == RewardEnum::Money) tickets += features.rewardAmount;
    if (features.rewardCategory != RewardEnum::Money && features.rewardCategory != RewardEnum::Gem4) {
      coins += features.rewardAmount;
    }
  };
  // A fixed seed gives the same acts on every run, so a failing step number can be reproduced.
  engine::RandomStream chance(5);
  for (int step = 0; step < 30; ++step) {
    SCOPED_TRACE(step);
    const int act = chance.Range(0, 5);
    // Act 0 is a paid spin, or a video for 50 coins when there is no means to pay. Act 1 is a
    // video spin, 2 a spin cut short, 3 a close and 4 a close with a restart.
    if (act == 0 && !Wheel().rules.CanAffordSpin()) {
      driver->Tap("FortuneWheel/spinBtn");
      TapWhenShown("videoCoinsBtn");
      driver->Wait(0.1F);
      coins += 50;
    } else if (act <= 1) {
      if (act == 0) {
        const WheelRules& rules = Wheel().rules;
        // Worked out before the tap, because paying can use up the last ticket and so change which
        // currency the rules name.
        rules.PaysWithTickets() ? tickets -= rules.turnMoney : coins -= rules.turnCost;
      }
      driver->Tap(act == 0 ? "FortuneWheel/spinBtn" : "videoSpinBtn");
      RunUntilAward();
      // The roll isn't forced here, so the landed piece has to be read off the wheel.
      const int piece = PieceUnderPointer();
      earn(piece);
      if (piece != WheelOdds::kQuietPiece) {
        const bool isTwice = chance.Range(0, 2) == 1;
        TapWhenShown(isTwice ? "claimTwiceBtn" : "claimBtn");
        // A doubled claim is the same prize earned twice.
        if (isTwice) earn(piece);
      }
      driver->Wait(0.7F);
    } else if (act == 2) {
      // A video spin that the game's end cuts short.
      const int piece = chance.Range(1, WheelOdds::kPieceCount);
      Spin("videoSpinBtn", piece);
      // Up to 15 seconds, so the end may come while the wheel turns or while the prize waits to be
      // claimed. Either way the single prize is due.
      driver->Wait(chance.Range(0.0F, 15.0F));
      earn(piece);
      Restart();
      Reopen();
    } else {
      driver->Tap("FortuneWheel/closeBtn");
      if (act == 4) Restart();
      Reopen();
    }
    ASSERT_EQ(Coins(), coins);
    ASSERT_EQ(Wheel().rules.Tickets(), tickets);
  }
}

TEST_F(FortuneWheel, UntilTheClaimNothingStartsAnotherSpinOrClosesIt) {
  Open({.level = 3, .tickets = 3});
  const auto expectLocked = [this] {
    for (const char* button : {"spinBtn", "videoSpinBtn", "closeBtn"}) {
      EXPECT_FALSE(At(button).Require<engine::CanvasButton>().IsInteractable()) << button;
      // Emitting the click directly gets past the disabled button, so the handler itself must
      // refuse as well.
      At(button).Require<engine::CanvasButton>().onClick.Emit();
    }
    driver->Wait(0.05F);
    EXPECT_TRUE(Wheel().node().IsActive());
    // Still a single logged roll, that of the spin under test, so none of the clicks began
    // another.
    EXPECT_EQ(log.Count("转盘随机数："), 1);
  };
  // The grand piece has the longest wait before its popup, and so the longest time to stay locked.
  Spin("FortuneWheel/spinBtn", WheelOdds::kGrandPiece);
  expectLocked();
  RunUntilAward();
  expectLocked();

  driver->Wait(3.5F);
  EXPECT_FALSE(At("popup").IsActive()) << "the lamp show comes first";
  TapWhenShown("claimTwiceBtn", 2);
  // A second claim straight after the tap must add nothing: the total stays at twice the amount,
  // not four times.
  Wheel().ClaimReward2();
  driver->Wait(0.1F);
  EXPECT_EQ(Coins(), 2 * Amount(WheelOdds::kGrandPiece));
  // One of the three tickets paid for the one spin.
  EXPECT_EQ(State().tickets, 2);
  EXPECT_NE(State().FindControl("FortuneWheel/spinBtn"), nullptr);
}

TEST_F(FortuneWheel, AWonOutfitIsPicturedNamedAndWornOnceTheWheelCloses) {
  struct Case {
    int outfit;
    std::string_view picture;
    std::string_view caption;
    std::string_view otherCaption;
  };
  for (const auto& [outfit, picture, caption, otherCaption] :
       {Case{4, "UI/Skin/skin_4", "newSkin", "newDance"}, Case{17, "UI/Skin/motion_7", "newDance", "newSkin"}}) {
    SCOPED_TRACE(outfit);
    Open({.level = 3});
    GameData& data = GameData::Singleton();
    // With the others unlocked, the outfit under test is the only one left to win.
    for (const int other : WheelRules::kOutfits) {
      if (other == outfit) continue;
      if (other < WheelRules::kMotionOffset) {
        data.SetUnlockSkin(other);
      } else {
        data.SetUnlockMotion(other - WheelRules::kMotionOffset);
      }
    }
    // The unlocks went straight into GameData while the wheel was open, so it is opened again
    // before the spin.
    driver->Tap("FortuneWheel/closeBtn");
    Reopen();

    Spin("videoSpinBtn", WheelOdds::kOutfitPiece);
    RunUntilAward();
    ASSERT_TRUE(driver->WaitUntil([] { return At("popup").IsActiveSelf(); }, 1));
    EXPECT_EQ(PictureAt("popup/card/prize"), picture);
    EXPECT_TRUE(At(fmt::format("popup/card/{}", caption)).IsActiveSelf());
    EXPECT_FALSE(At(fmt::format("popup/card/{}", otherCaption)).IsActiveSelf());
    Claim("claimBtn");

    // Coins are no outfit.
    Spin("videoSpinBtn", 2);
    RunUntilAward();
    ASSERT_TRUE(driver->WaitUntil([] { return At("popup").IsActiveSelf(); }, 1));
    EXPECT_FALSE(At(fmt::format("popup/card/{}", caption)).IsActiveSelf());
    Claim("claimBtn");

    driver->Tap("FortuneWheel/closeBtn");
    if (outfit < WheelRules::kMotionOffset) {
      EXPECT_EQ(State().player.skin, outfit);
    } else {
      EXPECT_EQ(data.GetValue(EventID::DataCurMotionId), outfit - WheelRules::kMotionOffset);
    }
    // Ends this game before the next case writes its save.
    Quit();
  }
}

TEST_F(FortuneWheel, ItsTuneIsHeardAloneAndTheMainTrackComesBackAfter) {
  Open({});
  const engine::AudioSource& music = *SoundManager::Instance->audioSource;
  const auto isHeard = [](std::string_view clip) { return engine::Service<engine::Audio>().IsPlaying(clip); };
  EXPECT_TRUE(isHeard("Audio/wheel_music"));
  // The main track is silenced through its volume, so that is what must rise again after the
  // close.
  EXPECT_EQ(music.Volume(), 0);
  driver->Tap("FortuneWheel/closeBtn");
  driver->Wait(0.5F);
  EXPECT_FALSE(isHeard("Audio/wheel_music"));
  EXPECT_TRUE(isHeard("Audio/mainBGM"));
  EXPECT_GT(music.Volume(), 0);
}

TEST_F(FortuneWheel, ASpinThatTheGameQuitsDuringStillPays) {
  Open({.level = 3, .tickets = 1});
  const int prize = Amount(4);
  Spin("FortuneWheel/spinBtn", 4);
  // Quits a moment after the spin began, with nothing claimed. The prize must be there on the next
  // start, and the ticket must stay spent.
  Restart();
  EXPECT_EQ(State().coins, prize);
  EXPECT_EQ(State().tickets, 0);
}

TEST_F(FortuneWheel, ItReportsSpinsVideosAndTheGrandPrize) {
  const engine::LoopbackServer server;
  // Written before Open, because that starts the game with these settings.
  WriteSettings(fmt::format(R"({{"analyticsHost": "{}"}})", server.Host()));
  Open({.level = 3, .coins = 100, .tickets = 1});
  // The only ticket pays for this spin, so the later one is paid in coins and reported as such.
  Spin("FortuneWheel/spinBtn", WheelOdds::kGrandPiece);
  Claim("claimTwiceBtn");
  Spin("FortuneWheel/spinBtn", 7);

  const auto count = [&server](std::string_view detail) {
    std::string escaped;
    // The requests carry each character as a percent sign and two lowercase hex digits, so "free"
    // is looked for as "%66%72%65%65".
    for (const char letter : detail) escaped += fmt::format("%{:02x}", int{letter});
    const auto mentions = [&escaped](const std::string& request) { return request.find(escaped) != std::string::npos; };
    return std::ranges::count_if(server.Requests(), mentions);
  };
  EXPECT_TRUE(engine::Eventually([&] {
    // Frames go on running while the test waits, so the game can keep sending.
    driver->RunFrame();
    return count("freespin") == 1 && count("finalprize") == 1 && count("WheelMulti") == 2 && count("moneyspin") == 1;
  }));
}

TEST_F(FortuneWheel, TheLampShowRunsItsWaveTwiceBlinksAndEndsDark) {
  Open({.level = 3});
  const auto lamps = [] {
    std::string row;
    for (int lamp = 1; lamp <= LampShow::kLampCount; ++lamp) {
      row += PictureAt(fmt::format("wheel/grandLights/lamp{}", lamp)).ends_with("_on") ? '*' : '.';
    }
    return row;
  };
  driver->PressKey(engine::Key::X);
  std::vector<std::string> seen{lamps()};
  for (int frame = 0; frame < 280; ++frame) {
    driver->RunFrame();
    // Only changes are kept, so the rows don't depend on how many frames each one lasts.
    if (lamps() != seen.back()) seen.push_back(lamps());
  }
  // Two waves of 16 changes, three blinks of two changes and one more row make 39. Row 37 is
  // therefore the last lit blink and row 38 the final dark.
  ASSERT_EQ(seen.size(), 2 * 16 + 1 + 3 * 2U);
  // A block of six lamps moves two places a step, runs off the right end and comes back from
  // there.
  EXPECT_THAT(std::vector(seen.begin() + 3, seen.begin() + 10),
              testing::ElementsAre(".******....", "...******..", ".....******", ".......****", ".........**",
                                   "...........", ".........**"));
  EXPECT_EQ(seen[37], "***********");
  EXPECT_EQ(seen.back(), "...........");
}

TEST_F(FortuneWheel, TheSlowLampShowRunsTwiceAndEndsDark) {
  Start();
  std::string fields = R"("onLight": "UI/Base/white", "offLight": "UI/Base/disc")";
  // Every light field points to the same node, so a single image is enough to follow the show.
  for (int lamp = 1; lamp <= LampShow::kLampCount; ++lamp) fields += fmt::format(R"(, "Light{}": "lamp")", lamp);
  AddFile("Lamps.json", R"({"children": [{"name": "lamp", "components": {"CanvasImage": {}}}],
                            "components": {"light": {)" +
                            fields + "}}}");
  const auto& lamp = engine::Instantiate("Lamps")->At("lamp").Require<engine::CanvasImage>();
  driver->PressKey(engine::Key::X);
  // The middle of the last blink of each round, the dark that follows, and well after the end.
  for (const auto& [wait, isLit] : {std::pair{6.3F, true}, {0.8F, false}, {6.6F, true}, {1.0F, false}, {1.0F, false}}) {
    driver->Wait(wait);
    EXPECT_EQ(lamp.GetSprite()->Path() == "UI/Base/white", isLit) << Time().Now();
  }
}

TEST_F(FortuneWheel, AFlyingTicketCountsWhenItLands) {
  Open({.level = 3, .tickets = 2});
  Wheel().ShowTicket();
  driver->Wait(0.8F);
  EXPECT_TRUE(At("flyingTicket").IsActive());
  // The ticket is still in the air after 0.8 seconds, so the balance may not have changed yet.
  EXPECT_EQ(Wheel().rules.Tickets(), 2);
  driver->Wait(1);
  EXPECT_FALSE(At("flyingTicket").IsActive());
  EXPECT_EQ(engine::Prefs().GetInt("totalMoney"), 3);
}

TEST_F(FortuneWheel, APrizeNeverWrapsAFullBalanceIntoDebt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Open({.level = 3, .coins = kMost, .tickets = kMost});
  // Adding 50 to the largest int would overflow, so both balances must stay at that limit.
  Wheel().rules.Grant(RewardEnum::Gold, 50);
  Wheel().AddFreeSpin();
  driver->Wait(0.6F);
  EXPECT_EQ(Coins(), kMost);
  EXPECT_EQ(Wheel().rules.Tickets(), kMost);
}

TEST_F(FortuneWheel, TheOddsToolWritesALineForEachRun) {
  Start();
  const std::string report = home / "odds.txt";
  // The doubled braces are fmt's escape for single ones; only the path is filled in.
  AddFile("Tool.json", fmt::format(R"({{"components": {{"wheelTest": {{"reportPath": "{}"}}}}}})", report));
  engine::Instantiate("Tool");
  driver->RunFrame();
  const std::string text = home.Read("odds.txt");
  EXPECT_EQ(std::ranges::count(text, '\n'), 10);
  EXPECT_THAT(text, testing::StartsWith("金币:"));
}

}  // namespace
}  // namespace game
