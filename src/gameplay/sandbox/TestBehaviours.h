#pragma once

#include "core/Basics.h"
#include "engine/physics/Body.h"

// Components for scratch scenes (`skyshove-driver --scene`). The game places none of them.

namespace game {

/// Wanders over the ground, feeling ahead for the edge.
class TestRay final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Turns to the first direction that has ground one unit along it, and gives that; zero when it finds none.
  Vec3 FindPos();
  void MoveByVelocity(const Vec3& move) const;

 private:
  void OnStart() override;
  void OnFrame() override;

  float speed = 50;
  Ref<engine::Body> body;
  Vec3 pos;        ///< Where it is heading.
  float time = 0;  ///< Seconds until it may log again.
};

/// Watches the navigation agent on its node.
class TestPath final : public Component {
 public:
  bool IsMoving() const;
};

/// Holds its figure in one pose of a walk.
class TestAnim final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override { OnFrame(); }
  void OnFrame() override;

  float time = 0.3F;  ///< The share of the clip.
};

/// Brings up the input layer in a scene that has no `Launch`.
class TestStart final : public Component {
 private:
  void OnStart() override;
};

}  // namespace game
