#pragma once

#include "core/Basics.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "gameplay/input/Joystick.h"

namespace engine {
struct Gesture;
}

namespace game {

/// For trying out movement: drives a body by its velocity, where `Character` moves it by position.
class BodyMove : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Finds the body and the clip player that content did not name.
  void InitComp();

  void Move(const Vec3& move);
  void ApplyExtraTurnRotation(const Vec3& move) const;

  /// A jump.
  void moveAir() const;

 private:
  Ref<engine::Body> body;
  Ref<engine::ClipPlayer> anim;
  float speed = 10;
  float turnMin = 5;   ///< The rate of an about-turn.
  float turnMax = 50;  ///< The rate of a small correction.
  int powCount = 7;    ///< How steeply the one gives way to the other.
  float m_JumpPower = 10;
};

/// A `BodyMove` that the finger steers.
class TestPlayer final : public BodyMove {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDrag(const engine::Gesture& gesture);

  Ref<Joystick> joy;
};

}  // namespace game
