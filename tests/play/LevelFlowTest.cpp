/*
 * Plays battles through doors, deaths, revivals, restarts and wins, and checks what each leaves
 * behind in the level and in the saved progress. A test arrives with a save and a list of enemies,
 * taps to start, then places or steers the player and reads the flow's state. Once a battle has
 * ended without a win, Revive resumes it in the same sub-level, while the restart button goes back
 * to the first one, or on to the next level after a gold one, and waits for another tap.
 */
#include <fstream>
#include <iterator>

#include "core/events/EventID.h"
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/host/Options.h"
#include "engine/render/Camera.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Stage.h"
#include "gameplay/level/BridgeMono.h"
#include "play/BattleTest.h"

namespace game {
namespace {

// Generated levels, whose shape does not depend on the level table.
constexpr int kThreeZones = 21;
// A level that offers a weapon on loan before it starts.
constexpr int kTrialLevel = 24;
constexpr int kGoldLevel = 25;

/// Out of sight of a player who keeps to the middle.
constexpr std::string_view kBystanders = R"([{"name": "plain", "repeat": 3, "position": [5.5, 0, "= 7.5 - i / 2"]}])";
// Counted to tell how many failures the game has handled, so it has to match the logged text
// exactly.
constexpr std::string_view kFailureLog = "这里进行修改";

class LevelFlow : public BattleTest {
 protected:
  /// Whether the way out of a sub-level is barred.
  static bool IsShut(int index) {
    // A door that still bars the way is found by this search, and one that has opened is not. The
    // parent of the first sub-level is searched because it holds the others' doors too.
    for (const auto* door : Flow().GetLevelObj(Flow().curLevelId, 0)->Parent()->GetAllInChildren<EndDoorMono>()) {
      if (door->levelIndex == index) return true;
    }
    return false;
  }

  void Fall() {
    // Twenty units to the side is well off the floor, wherever in the level he stands.
    Place(Here() + Vec3(20, 0, 0));
    ASSERT_TRUE(driver->WaitUntil([] { return Flow().state == BattleState::End; }, 1));
  }

  void Revive() {
    TapWhenShown("ContinueBtn");
    ASSERT_TRUE(driver->WaitUntil([] { return Flow().state == BattleState::Running; }, 2));
  }

  bool RunToTheWin() {
    // A battle also ends when the player dies. The player state `invalid` is what tells a win from
    // that.
    return RunUntil([] { return Flow().state == BattleState::End; }, 25) && State().player.state == "invalid";
  }

  // The level that the next start would load. It can be ahead of the one being played, as on a
  // gold level after a death.
  static int SavedLevel() { return GameData::Singleton().GetValue(EventID::DataCurLevel); }
};

TEST_F(LevelFlow, TheBotWinsTheFirstFiveLevelsWithOneWeaponEach) {
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Kill();
    WriteSave({.level = level, .weapon = level});
    Start();
    driver->Wait(0.5F);
    // Some levels open with the offer of a weapon, which has to be turned down before a tap can
    // start play.
    if (GameData::Singleton().isWeaponUIOpen) TapWhenShown("NoTryBtn");
    driver->Play(150);
    // Allows two revivals, and only while the battle is over without a result window.
    for (int lives = 2; lives > 0 && State().battle == "End" && !State().Shows("GameEndWindow"); --lives) {
      Revive();
      driver->Play(150);
    }
    EXPECT_TRUE(State().Shows("GameEndWindow"));
    EXPECT_EQ(State().player.state, "invalid") << "a gold level's failure shows the result and advances too";
    EXPECT_EQ(State().player.weapon, level);
    EXPECT_EQ(SavedLevel(), level + 1);
  }
}

TEST_F(LevelFlow, TheSameSeedAndTouchesGiveTheSameGame) {
  // The starting time is captured once, here, and put back for each game, so that the seed is the
  // only thing that differs between the runs.
  const auto play = [this, start = options.now](std::uint64_t seed) {
    Kill();
    options.seed = seed;
    options.now = start;
    WriteSave({.level = 2});
    Start();
    driver->Play(8);
    std::string state = State().ToJson();
    // The enemies' places are added so that a difference in their movement alone also tells two
    // games apart.
    for (const Ref<Enemy>& enemy : EnemyGenerator::Singleton().Enemies(0)) {
      state += fmt::format(" {} {}", enemy->node().Position().x, enemy->node().Position().z);
    }
    return state;
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

TEST_F(LevelFlow, TheDoorBarsTheWayUntilTheLastEnemyIsGoneAndShutsBehindThePlayer) {
  Arrive({.level = kThreeZones}, kBystanders);
  TapToStart();
  Hero().SetUndeadTime(100);
  EXPECT_FALSE(Flow().GetLevelObj(kThreeZones, 1));
  Slay(2);
  // With one of three enemies left, six seconds of running do not get him past 8, and the next
  // line shows that he did reach the door.
  EXPECT_FALSE(RunUntil([] { return Here().z > 8; }, 6));
  EXPECT_GT(Here().z, 7.5F);
  ASSERT_TRUE(Flow().GetLevelObj(kThreeZones, 1));
  EXPECT_EQ(State().coins, 0);

  Slay(1);
  EXPECT_FALSE(IsShut(0));
  // The third sub-level is built once he enters the second; the second was built while he stood at
  // the first door.
  EXPECT_TRUE(RunUntil([] { return Flow().GetLevelObj(kThreeZones, 2) != nullptr; }));
  EXPECT_EQ(State().subLevel, 1);
  EXPECT_EQ(State().enemies, 3);
  EXPECT_GT(State().coins, 0);
  EXPECT_TRUE(IsShut(0) && IsShut(1));
  // The sub-level behind him is switched off but kept.
  EXPECT_FALSE(Flow().GetLevelObj(kThreeZones, 0)->IsActive());
  EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataOneGameKillMonster), 3);
}

TEST_F(LevelFlow, WhoeverFallsBesideTheWayOutOnceItIsOpenHasNotTakenIt) {
  Arrive({.level = kThreeZones}, kBystanders);
  TapToStart();
  Slay(3);
  ASSERT_FALSE(IsShut(0));
  for (const float side : {-1.0F, 1.0F}) {
    SCOPED_TRACE(side);
    Place({side * 2.7F, 0, 7.2F});  // Beside a tower of the open gate, a step from the rim.
    // Pushes him forward past the rim at the side of the open gate. Going far enough ahead must
    // not count as going through.
    Drag({0, 100}, 1.5F);
    driver->Up();
    ASSERT_TRUE(driver->WaitUntil([] { return Flow().state == BattleState::End; }, 2));
    EXPECT_EQ(State().subLevel, 0);
    Revive();
    EXPECT_EQ(State().subLevel, 0) << "and is revived where he fell";
  }
}

TEST_F(LevelFlow, ACrowdThrownAtTheDoorGoesOverIt) {
  // Fifteen enemies in a 5 by 3 grid, centred 2.5 units ahead of the player. At most three may
  // survive, so one strike has to clear at least twelve.
  Fight({}, R"([{"name": "plain", "repeat": {"grid": [5, 3], "spacing": 0.5}, "position": [0, 0, 6]}])");
  Place({0, 0, 3.5F});
  driver->Tap(kOpenGround);
  driver->Wait(2);
  EXPECT_LE(State().enemies, 3);
}

TEST_F(LevelFlow, ABridgeFromThePoolIsShutAndOneInThePoolCountsNothing) {
  Arrive({.level = kThreeZones}, kBystanders);
  // The kills go down from round to round, so that a bridge that kept its count would show: two
  // from the second round and one from the third would make three and open it.
  for (const int kills : {3, 2, 1}) {
    TapToStart();
    // In the last run the second bridge stays in the pool, having been one kill from opening.
    ASSERT_TRUE(kills == 1 || RunUntil([] { return Flow().GetLevelObj(kThreeZones, 1) != nullptr; }));
    EXPECT_TRUE(IsShut(0));
    Slay(kills);
    EXPECT_EQ(IsShut(0), kills < 3);
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataOneGameKillMonster), kills);
    Fall();
    TapWhenShown("RestartBtn");
  }
}

TEST_F(LevelFlow, ZonesWithoutEnemiesAreOpenAndTheWinnerDancesInView) {
  Arrive({.level = kThreeZones});
  TapToStart();
  ASSERT_TRUE(RunToTheWin());
  const Vec3 finish = Here();
  driver->Wait(2);

  EXPECT_EQ(SavedLevel(), kThreeZones + 1);
  EXPECT_TRUE(State().Shows("GameEndWindow"));
  EXPECT_LT(Distance(Here(), finish), 0.05F);
  EXPECT_TRUE(Hero().anim->IsPlaying("dance_1"));
  EXPECT_FALSE(Hero().weapon->weaponObj->IsActive());
  // He ran towards positive z, so he has turned round to face the way he came.
  EXPECT_LT(Hero().node().Forward().z, -0.99F);
  // As a share of the window, so 0.5 across is the middle whatever its size.
  const Vec2 onScreen = Vec2(engine::Camera::Main()->WorldToScreen(Here())) / Service<engine::Viewport>().WindowSize();
  EXPECT_NEAR(onScreen.x, 0.5F, 0.02F);
  EXPECT_NEAR(onScreen.y, 0.55F, 0.15F);
}

TEST_F(LevelFlow, EveryKindOfDeathShowsOneResultThatCanBeTouched) {
  constexpr std::string_view kSpikes = R"({"layer": "Hazard", "position": [-4, 0, 0], "components":
      {"BoxCollider": {"isTrigger": true}, "Bullet": {"attackType": "dead"}}})";
  // A fall that misses the kill volume; a fall that reaches the kill volume before its second is up; and a trap.
  Fight({.level = kThreeZones}, kBystanders, kSpikes);
  int deaths = 0;
  for (const Vec3& point : {Vec3(500, 0, 0), Vec3(20, -4, 0), Vec3(-4, 0, 0)}) {
    SCOPED_TRACE(deaths);
    // A revival leaves him invulnerable, which would spoil the next death.
    Hero().CancelUndead();
    Place(point);
    driver->Wait(2.5F);
    EXPECT_EQ(State().player.state, "dead");
    // Grows by exactly one each time, so a death with two causes, such as a fall into the kill
    // volume, is handled once.
    EXPECT_EQ(log.Count(kFailureLog), ++deaths);
    EXPECT_TRUE(engine::TheStage().IsTouchable());
    Revive();
  }

  Place({-4, 0, 0});
  driver->Wait(0.5F);
  EXPECT_EQ(State().player.state, "idle") << "a revived player is invulnerable for a while";
}

TEST_F(LevelFlow, AContinueResumesTheSubLevelAndARestartWaitsForTheTap) {
  Arrive({.level = kThreeZones}, kBystanders);
  const Vec3 start = Here();
  TapToStart();
  Slay(3);
  ASSERT_TRUE(RunUntil([] { return Flow().GetLevelObj(kThreeZones, 2) != nullptr; }));
  Slay(1);
  // Gives the revival something to clear: he falls while marked as being in a safe area.
  Hero().SetSafeAreaTarget(&Hero().node(), true);
  Fall();
  Revive();
  driver->Wait(1);
  EXPECT_EQ(State().subLevel, 1);
  // One of three was slain before the fall, and the continue does not bring it back. The restart
  // below does.
  EXPECT_EQ(State().enemies, 2);
  EXPECT_LT(Distance(Here(), {0, 0, 12.5F}), 0.1F);
  EXPECT_FALSE(Hero().isInSafeArea || Hero().safeAreatarget);

  Fall();
  TapWhenShown("RestartBtn");
  driver->Wait(1);
  EXPECT_EQ(State().battle, "End");
  EXPECT_EQ(State().subLevel, 0);
  EXPECT_EQ(State().enemies, 3);
  EXPECT_LT(Distance(Here(), start), 0.1F);
  TapToStart();
}

TEST_F(LevelFlow, AGoldLevelAdvancesOnceHoweverItEnds) {
  Arrive({.level = kGoldLevel});
  TapToStart();
  for (int death = 0; death < 2; ++death) {
    Fall();
    // The first fall already moves the saved progress on to 26. The second fall and the win leave
    // it there, while the level being played stays 25 until the win.
    EXPECT_EQ(SavedLevel(), kGoldLevel + 1);
    Revive();
    EXPECT_EQ(State().level, kGoldLevel);
  }
  ASSERT_TRUE(RunToTheWin());
  EXPECT_EQ(SavedLevel(), kGoldLevel + 1);
  EXPECT_EQ(State().level, kGoldLevel + 1);
  EXPECT_EQ(State().tickets, 1);

  Arrive({.level = kGoldLevel});
  TapToStart();
  Fall();
  TapWhenShown("RestartBtn");
  EXPECT_EQ(State().level, kGoldLevel + 1);
}

TEST_F(LevelFlow, ATrialWeaponOutlastsARestartButNotTheLevel) {
  Arrive({.level = kTrialLevel});
  // The slash keeps the name from also fitting NoTryBtn, which ends in the same letters.
  TapWhenShown("/TryBtn");
  const int lent = GameData::Singleton().currentTryWeapon;
  ASSERT_GT(lent, 1);
  TapToStart();
  Fall();
  TapWhenShown("RestartBtn");
  TapToStart();
  EXPECT_EQ(State().player.weapon, lent);
  ASSERT_TRUE(RunToTheWin());
  EXPECT_EQ(State().player.weapon, 1);
  // The loan ends with the level and leaves no trace in the owned weapons.
  EXPECT_FALSE(GameData::Singleton().IsUnlockWeapon(lent));
}

TEST_F(LevelFlow, OnlyAWeaponThatThePopupCanPictureIsLent) {
  std::ifstream shipped(engine::InstalledContentFolder() + "/Canvas/TrialPopup.json");
  const std::string popup{std::istreambuf_iterator<char>(shipped), {}};
  const std::string pictures = R"(["UI/Skin/weapon_2", "UI/Skin/weapon_3", "UI/Skin/weapon_4", "UI/Skin/weapon_5"])";
  const std::size_t at = popup.find(pictures);
  // If the shipped list is ever worded differently, the test stops here, because the replacement
  // below needs a valid position.
  ASSERT_NE(at, std::string::npos);

  // Every weapon but the first is locked and within reach of the trial level.
  for (const auto& [kept, lent] : {std::pair{R"(["UI/Skin/weapon_2"])", 2}, {"[]", 0}}) {
    // Several seeds, so that one lucky roll cannot pass for the rule.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(fmt::format("{} seed {}", kept, seed));
      Kill();
      options.seed = seed;
      // Replaces within a copy, so `popup` and the position found in it stay valid for the next
      // round.
      AddFile("Canvas/TrialPopup.json", std::string(popup).replace(at, pictures.size(), kept));
      WriteSave({.level = kTrialLevel});
      Start();
      driver->Wait(0.5F);
      const GameData& progress = GameData::Singleton();
      // With no picture left there must be no offer at all, which is counted as 0.
      EXPECT_EQ(progress.isWeaponUIOpen ? progress.currentTryWeapon : 0, lent);
    }
  }
}

}  // namespace
}  // namespace game
