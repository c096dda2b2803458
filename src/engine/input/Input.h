#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

// clang-format off
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Backspace, Tab, Left, Right, Up, Down,
};
// clang-format on

/// Keys are numbered from 0 without gaps.
constexpr int kKeyCount = static_cast<int>(Key::Down) + 1;

/// Left, right and middle.
constexpr int kMouseButtonCount = 3;

/// A finger, from the frame in which it lands to the frame in which it lifts; those are never the same frame.
struct Touch {
  bool HasMoved() const { return position != previous; }

  int finger = 0;
  Vec2 start;  ///< Screen points.
  Vec2 previous;
  Vec2 position;
  double startTime = 0;  ///< By `GameClock::Realtime`.
  bool began = true;
  bool ended = false;
  bool accepted = false;  ///< The gesture filter let it through.
};

/// Which keys or buttons are held, and which changed in this frame.
class Switches {
 public:
  bool IsHeld(int index) const { return held.test(static_cast<std::size_t>(index)); }
  bool WentDown(int index) const { return down.test(static_cast<std::size_t>(index)); }
  bool WentUp(int index) const { return up.test(static_cast<std::size_t>(index)); }
  bool IsHeld(Key key) const { return IsHeld(static_cast<int>(key)); }
  bool WentDown(Key key) const { return WentDown(static_cast<int>(key)); }
  bool IsAnyHeld() const { return held.any(); }
  bool AnyWentDown() const { return down.any(); }

 private:
  friend class Input;

  void BeginFrame();
  void Set(int index, bool isDown);

  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> down;
  std::bitset<kKeyCount> up;
};

/// What the window, the driver or a test reports.
struct InputEvent {
  enum class Kind { Press, Move, Release, CancelTouches, MouseMove, ButtonDown, ButtonUp, KeyDown, KeyUp, Text };

  Kind kind;
  int index = 0;  ///< The finger, the button or the key.
  Vec2 position;
  std::string text;
};

/// Touches, mouse and keys as they stand in this frame. The mouse with its left button down is also finger 0.
/// A touch goes first to the UI's router and then to the gesture recognisers.
class Input {
 public:
  std::span<const Touch> Touches() const { return touches; }
  const Switches& Keys() const { return keys; }
  const Switches& MouseButtons() const { return buttons; }
  const Vec2& MousePosition() const { return mouse; }

  /// Pixels moved since the last frame.
  Vec2 MouseDelta() const { return mouse - previousMouse; }

  /// Queues an event for the next frame.
  void Post(InputEvent event) { queue.push_back(std::move(event)); }

  /// The frame's input phase.
  void RunFrame();

 private:
  bool MustWait(const InputEvent& event);
  void Apply(const InputEvent& event);
  void Press(int finger, const Vec2& position);
  void Move(int finger, const Vec2& position);
  void Release(int finger, const Vec2& position);
  void CancelTouches();
  void PressKey(Key key);
  Touch* FindTouch(int finger);

  std::vector<InputEvent> queue;
  std::vector<Touch> touches;
  Switches keys;
  Switches buttons;
  Vec2 mouse;
  Vec2 previousMouse;
};

inline Input& TheInput() { return Service<Input>(); }

}  // namespace engine
