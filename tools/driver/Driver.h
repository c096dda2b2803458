#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "driver/GameState.h"
#include "driver/bot/Novice.h"
#include "engine/Application.h"
#include "engine/input/Input.h"

namespace game {

/// Runs the real game without a display, a sixtieth of a second a frame, and changes it only as a player can: by
/// touches, keys, time and focus. Points are window pixels from the top left. See docs/driver.md.
class Driver {
 public:
  /// Starts the game and runs its first frame.
  explicit Driver(const engine::Options& options);

  void RunFrame();
  void Wait(float seconds);

  /// Runs frames until the condition holds; false if it still does not after `seconds`.
  bool WaitUntil(const engine::Delegate<bool()>& condition, float seconds);

  /// One finger; each runs a frame.
  void Down(const engine::Vec2& point);
  void Move(const engine::Vec2& point);
  void Up();
  bool IsDown() const { return isDown; }

  void Tap(const engine::Vec2& point);

  /// Taps the first control whose path ends with `name`. Throws when a touch would reach none.
  void Tap(std::string_view name);

  /// Has the `Bot` play until the battle ends or the time is up. It taps to start if the game is waiting for that.
  void Play(float seconds);

  /// Whether the bot plays from now on as a newcomer would: late, roughly, and blind to traps (docs/driver.md).
  /// Switching it on starts a newcomer who has seen nothing yet.
  void SetNovice(bool isNovice);
  bool IsNovice() const { return novice.has_value(); }

  void PressKey(engine::Key key);
  void Type(const std::string& text);

  /// Moves the wall clock alone.
  static void ShiftClock(double seconds);
  void SetFocus(bool isFocused);
  void Resize(int width, int height);
  void Shot(const std::string& file);

  /// Quits as the game does, saving. A driver that is destroyed without this is a game that was killed.
  void Quit() { application.Quit(); }

  static GameState State() { return GameState::Capture(); }
  engine::Application& App() { return application; }

 private:
  void PostFinger(engine::InputEvent::Kind kind);

  engine::Application application;
  std::uint64_t seed;
  std::optional<Novice> novice;
  engine::Vec2 finger;
  bool isDown = false;
};

}  // namespace game
