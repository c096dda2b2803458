#pragma once

#include <string_view>

#include "core/Basics.h"
#include "gameplay/player/RoleAnimName.h"

namespace engine {
class Body;
class ClipPlayer;
class ClipState;
}  // namespace engine

namespace game {

/// How a character goes into a clip, and when the clip counts as over. Times are in seconds.
struct AnimOptions {
  float fade = 0.3F;
  bool rewind = false;   ///< Starts over even if the clip is playing.
  float loopDelay = 1;   ///< When a looping clip is over: 0 for after one loop, negative for never.
  float endFade = 0.3F;  ///< The end is reported this much early, so that the next clip can fade in.
};

/// What the player and the enemies share: moving, turning, gliding to a stop, and playing clips.
class Character : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Finds the body and the clip player.
  virtual void Init();

  /// Turns toward `worldMove` and goes that way for `delta` seconds at `curSpeed`. Ends a glide.
  void Move(const Vec3& worldMove, float delta);
  /// One fixed step of `Move` at this speed, with the walk clip keeping pace.
  void MoveSpeed(const Vec3& worldMove, float speed);
  /// Turns toward `worldMove` and gives the body a level velocity of `curVelocitySpeed` that way.
  void MoveByVelocity(const Vec3& worldMove);
  void MoveByVelocitySpeed(const Vec3& worldMove, float speed);
  void MoveTo(const Vec3& pos) const { node().SetPosition(pos); }
  /// One fixed step of turning: brisk for a small correction, slow for an about-turn.
  void ApplyExtraTurnRotation(const Vec3& move) const;
  /// Changes the body's velocity by `force` along the level part of `dir`.
  void AddForce(const Vec3& dir, float force) const;

  /// Starts to coast straight ahead to a stop.
  void SlowDown();
  void StopSlowDown() { isSlowDown = false; }
  bool IsGliding() const { return isSlowDown; }

  /// Fades to a clip; a clip that the figure lacks does nothing. `endAction` belongs to this character and runs when
  /// the clip is over, even if another has replaced it by then, unless the returned timer is cancelled.
  TweenId PlayAnim(std::string_view animName, const AnimOptions& options = {}, Callback endAction = {});
  /// Half a second for a clip that the figure lacks.
  float GetAnimlength(std::string_view animName) const;
  void StopAnim() const;
  /// Sets how fast the walk clip plays.
  void SetAnimMoveRate(float rate) const;
  /// Also puts every clip back to its natural speed.
  void SetAnimBaseSpeed(float speed);

  int radius = 100;          ///< Of the joystick that steers it.
  float animBaseSpeed = 2;   ///< The speed at which the walk clip's feet do not slip.
  float movingSpeed = 3;     ///< Units a second.
  float velocitySpeed = 25;  ///< The first `curVelocitySpeed`.
  float curVelocitySpeed = 0;
  float curSpeed = 0;
  Ref<engine::Body> body;
  Ref<engine::ClipPlayer> anim;
  Ref<engine::ClipState> moveState;  ///< The walk clip.

 protected:
  /// A frame of the glide. A character that can glide calls it from its `OnFrame`.
  void Glide();

 private:
  bool isSlowDown = false;
  float slowRate = 0.01F;  ///< Speed lost in each frame of the glide.
};

}  // namespace game
