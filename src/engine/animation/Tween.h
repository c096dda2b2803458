#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/animation/Ease.h"
#include "engine/base/Delegate.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
struct TweenState;

/// Above 1 and never reused, so cancelling a stale id does nothing.
using TweenId = int;
constexpr TweenId kNoTween = -1;

/// Sets up a tween in the statement that starts it, and converts to its id.
class TweenBuilder {
 public:
  static constexpr int kForever = -1;

  explicit TweenBuilder(TweenState& state) : state(&state) {}

  TweenBuilder& SetEase(Ease ease);
  TweenBuilder& SetDelay(float seconds);

  /// Runs this many times in all, each from the start.
  TweenBuilder& SetLoops(int count);

  /// Ties the tween to an object: `CancelOn` finds it there, and it ends with that object as with its owner.
  TweenBuilder& On(const Object& target);

  /// Stands still while the node is inactive. Other tweens carry on.
  TweenBuilder& PauseWhileInactive(const Node& node);

  /// After the last update. Not called for a tween that was cancelled. An empty callback is fine.
  TweenBuilder& OnComplete(Callback callback);

  TweenId Id() const;
  operator TweenId() const { return Id(); }

 private:
  TweenState* state;
};

/// Starts and cancels tweens and delayed calls, in game time.
///
/// Each has an owner and ends silently with it: pass the object that the callbacks capture. It is also "on" one object,
/// for `CancelOn`: the node that it moves, else whatever `On` names, else its owner. A tween takes its start value when
/// it is made, first updates in the next tween phase, and lands exactly on its end.
class Tweener {
 public:
  enum class Channel : std::uint8_t { World, Panel, Widget };

  constexpr Tweener(Channel channel, Ease defaultEase) : channel(channel), defaultEase(defaultEase) {}

  TweenBuilder Delay(const Object& owner, float seconds, Callback callback) const;

  /// Calls back after every `seconds`, at most once a frame, until cancelled or out of `SetLoops`.
  TweenBuilder Every(const Object& owner, float seconds, Callback callback) const;

  /// Hands `update` the values from one number, 2D point or 3D point to another.
  template <class Update>
  TweenBuilder Value(const Object& owner, float from, float to, float seconds, Update update) const {
    return Start(owner, {from, 0, 0}, {to, 0, 0}, seconds, [update](const Vec3& v) mutable { update(v.x); });
  }
  template <class Update>
  TweenBuilder Value(const Object& owner, const Vec2& from, const Vec2& to, float seconds, Update update) const {
    return Start(owner, {from, 0}, {to, 0}, seconds, [update](const Vec3& v) mutable { update(Vec2(v)); });
  }
  template <class Update>
  TweenBuilder Value(const Object& owner, const Vec3& from, const Vec3& to, float seconds, Update update) const {
    return Start(owner, from, to, seconds, std::move(update));
  }

  TweenBuilder Move(const Object& owner, Node& node, const Vec3& to, float seconds) const;
  TweenBuilder MoveLocal(const Object& owner, Node& node, const Vec3& to, float seconds) const;
  TweenBuilder MoveLocalY(const Object& owner, Node& node, float to, float seconds) const;
  TweenBuilder MoveLocalZ(const Object& owner, Node& node, float to, float seconds) const;

  /// To Euler angles, each the shortest way round.
  TweenBuilder Rotate(const Object& owner, Node& node, const Vec3& euler, float seconds) const;
  TweenBuilder RotateLocal(const Object& owner, Node& node, const Vec3& euler, float seconds) const;

  /// By any number of degrees about one of the node's own axes.
  TweenBuilder Spin(const Object& owner, Node& node, const Vec3& axis, float degrees, float seconds) const;

  /// Ends a tween where it is, without its completion. A tween may cancel itself.
  void Cancel(TweenId id) const;

  /// Cancels, and sets the id to `kNoTween`.
  void Disarm(TweenId& id) const;

  /// Cancels this channel's tweens on the object.
  void CancelOn(const Object& target) const;

  bool IsRunning(TweenId id) const;

 private:
  TweenBuilder Start(const Object& owner, const Vec3& from, const Vec3& to, float seconds,
                     Delegate<void(const Vec3&)> update) const;

  Channel channel;
  Ease defaultEase;
};

/// For the game at large. Linear unless told otherwise.
constexpr Tweener Tween() { return {Tweener::Channel::World, Ease::Linear}; }

/// For the motion of canvas panels, which eases out.
constexpr Tweener PanelTween() { return {Tweener::Channel::Panel, Ease::OutQuad}; }

/// For the toolkit's widgets, which ease out.
constexpr Tweener WidgetTween() { return {Tweener::Channel::Widget, Ease::OutQuad}; }

/// Makes room for this many tweens at once, so that starting them allocates nothing. More still work.
void ReserveTweens(int count);
int LiveTweenCount();

/// The frame's tween phase.
void AdvanceTweens(float seconds);

}  // namespace engine
