#pragma once

#include <stdexcept>
#include <string_view>

#include "driver/Arena.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"
#include "play/GameTest.h"

namespace game {

/// The real game, with every zone a bare floor 12 by 16 on which the test places enemies and props.
class BattleTest : public GameTest {
 protected:
  static constexpr Vec2 kOpenGround{270, 600};

  /// Starts the game, which waits for the tap.
  void Arrive(const Save& save, std::string_view spawnNodes = "[]", std::string_view props = "") {
    Kill();
    files = MakeArena(
        options,
        fmt::format(R"([{{"base": "Kit/slab", "params": {{"size": [12, 16]}}}}{}{}])", props.empty() ? "" : ",", props),
        spawnNodes);
    WriteSave(save);
    Start();
  }

  void TapToStart() {
    driver->Wait(1);
    TapWhenShown("touchBeginLoader");
    ASSERT_TRUE(driver->WaitUntil([] { return Flow().state == BattleState::Running; }, 1));
  }

  /// Both, and stands the player in the middle of the first zone.
  void Fight(const Save& save, std::string_view spawnNodes = "[]", std::string_view props = "") {
    Arrive(save, spawnNodes, props);
    TapToStart();
    Place(kZero);
  }

  /// Moves the player further than a step, at a stroke.
  void Place(const Vec3& point) {
    Hero().MoveTo(point);
    driver->RunFrame();
  }

  /// Holds the stick that far out, in pixels and with y up the screen.
  void Drag(const Vec2& offset, float seconds) {
    if (!driver->IsDown()) driver->Down(kOpenGround);
    driver->Move(kOpenGround + Vec2(offset.x, -offset.y));
    driver->Wait(seconds);
  }

  /// Runs straight up the level until the condition holds.
  bool RunUntil(const Delegate<bool()>& condition, float seconds = 10) {
    Drag({0, 100}, 0);
    const bool isMet = driver->WaitUntil(condition, seconds);
    driver->Up();
    driver->Wait(0.1F);  // The wind-up, in which a new touch would not be seen.
    return isMet;
  }

  static void Slay(int count) {
    for (int i = 0; i < count; ++i) Foe().HandleDeadState();
  }

  static PushGameCtr& Flow() { return PushGameCtr::Singleton(); }
  static Player& Hero() { return *Player::Singleton; }
  static Vec3 Here() { return Hero().node().Position(); }

  /// The first enemy that is left.
  static Enemy& Foe() {
    const auto all = EnemyGenerator::Singleton().Enemies(Flow().curLevelIndex);
    if (all.empty()) throw std::runtime_error("no enemy is left");
    return *all.front();
  }
};

}  // namespace game
