#pragma once

#include <map>
#include <string>

#include "driver/Driver.h"
#include "engine/base/Random.h"

namespace game {

/// Does at random all that a player and the desktop can do to the game. The same seed does the same things.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver(&driver), chance(seed) {}

  /// Goes on for about so much game time.
  void Rampage(float seconds);

  /// Calms down and looks for the way back by touch. True once a level is running and the hero follows the finger.
  bool ReturnToPlay();

  /// How often it has aimed at each control, by path.
  const std::map<std::string, int>& Touched() const { return touched; }

 private:
  void TapControl();
  void HammerControl();
  void TapTwoControls();
  void HoldControl();
  void TapAnywhere();
  void Drag();
  void Pinch();
  void LeaveFingerDown();
  void UseKeyboard();
  void Play();
  void Idle();
  void Stutter();
  void LoseFocus();
  void Minimise();
  void JumpClock();
  void Resize();
  void Look();

  /// A reachable control, with a liking for those least touched; any point when there is none.
  engine::Vec2 PickControl();
  engine::Vec2 PickPoint();
  /// The second finger, whose events arrive with the next frame.
  void PostThumb(engine::InputEvent::Kind kind, const engine::Vec2& point);
  bool HeroFollowsFinger();

  Driver* driver;
  engine::RandomStream chance;
  std::map<std::string, int> touched;
};

}  // namespace game
