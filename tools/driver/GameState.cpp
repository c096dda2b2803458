/*
 * Takes a snapshot of the running game and writes it as JSON. Capture reads the game's singletons
 * and the engine's services into plain values, leaving the level, battle and player at their
 * defaults when the scene has no player. Scripts get the result through ToJson, while the driver
 * and the bot look up controls in it with FindControl. A snapshot does not follow the game, so a
 * later frame needs a new one.
 */
#include "driver/GameState.h"

#include <nlohmann/json.hpp>

#include "data/progress/GameData.h"
#include "engine/base/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TouchRouter.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"
#include "ui/UIManager.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Scales and divides as a double, so that the JSON stays short: 0.1F gives 0.1 and not
// 0.10000000149.
double Rounded(float value) { return std::round(value * 1000.0) / 1000; }

const char* NameOf(BattleState state) {
  switch (state) {
    case BattleState::Ready: return "Ready";
    case BattleState::Running: return "Running";
    case BattleState::Pause: return "Pause";
    // Leaves the switch for the return below, which also answers for a value outside the
    // enumeration.
    case BattleState::End: break;
  }
  return "End";
}

const char* NameOf(Player::PlayerState state) {
  switch (state) {
    case Player::PlayerState::idle: return "idle";
    case Player::PlayerState::work: return "work";
    case Player::PlayerState::hitback: return "hitback";
    case Player::PlayerState::dead: return "dead";
    case Player::PlayerState::invalid: break;
  }
  return "invalid";
}

void CaptureProgress(const Player& player, GameState& state) {
  const PushGameCtr& flow = PushGameCtr::Singleton();
  state.level = flow.curLevelId;
  state.subLevel = flow.curLevelIndex;
  state.battle = NameOf(flow.state);
  for (const Ref<Enemy>& enemy : EnemyGenerator::Singleton().Enemies(flow.curLevelIndex)) {
    // The list can hold empty references and enemies that have died; neither counts.
    if (enemy && !enemy->IsDead()) ++state.enemies;
  }
  // Reads through player.weapon without a test, so the player must have a weapon object by now.
  state.player = {player.node().Position(), NameOf(player.state), player.weapon->weaponId, player.playerId};
  state.coins = GameData::Singleton().Gold();
  state.greenCoins = GameData::Singleton().GreenCoin();
  state.tickets = engine::Prefs().GetInt("totalMoney");
}

}  // namespace

GameState GameState::Capture() {
  GameState state;
  // A scene other than the game's has no player.
  if (Player::Singleton) CaptureProgress(*Player::Singleton, state);
  state.seconds = static_cast<float>(Time().Now());
  state.windows = UIManager::Singleton().OpenWindowNames();
  for (engine::ReachableControl& control : engine::Service<engine::TouchRouter>().Controls()) {
    // Flip gives the point from the top left, as Driver::Tap expects it. Rounding here makes a tap
    // by name land on the same whole pixel that the JSON reports.
    state.controls.push_back({std::move(control.path), glm::round(engine::TheScreen().Flip(control.point))});
  }
  state.nodes = engine::TheScene().NodeCount();
  state.tweens = engine::LiveTweenCount();
  state.faults = engine::FaultCount();
  return state;
}

bool GameState::Shows(std::string_view window) const {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

const GameState::Control* GameState::FindControl(std::string_view name) const {
  // Compares the end of the path, not whole parts of it: "play" finds "menu/play" but also
  // "menu/replay", whichever comes first. An empty name matches the first control.
  const auto found =
      std::find_if(controls.begin(), controls.end(), [name](const Control& each) { return each.path.ends_with(name); });
  // The pointer leads into this state's own list, so the state must outlive its use.
  return found == controls.end() ? nullptr : &*found;
}

std::string GameState::ToJson() const {
  // An explicit array, so that a screen without controls gives [] and not null.
  Json reachable = Json::array();
  for (const Control& control : controls) {
    reachable.push_back(
        {{"path", control.path}, {"x", std::lround(control.point.x)}, {"y", std::lround(control.point.y)}});
  }
  const Json hero{{"x", Rounded(player.position.x)}, {"y", Rounded(player.position.y)},
                  {"z", Rounded(player.position.z)}, {"state", player.state},
                  {"weapon", player.weapon},         {"skin", player.skin}};
  // The ordered type keeps the keys in this sequence. Without an indent dump writes a single line;
  // it throws on text that is not UTF-8, which RunCommand reports as an error.
  return Json{{"level", level},
              {"subLevel", subLevel},
              {"battle", battle},
              {"enemies", enemies},
              {"coins", coins},
              {"greenCoins", greenCoins},
              {"tickets", tickets},
              {"player", hero},
              {"windows", windows},
              {"controls", reachable},
              {"seconds", Rounded(seconds)},
              {"nodes", nodes},
              {"tweens", tweens},
              {"faults", faults}}
      .dump();
}

}  // namespace game
