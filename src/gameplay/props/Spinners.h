#pragma once

#include "core/Basics.h"
#include "engine/base/EnumNames.h"

namespace game {

/// Turns about the world's up at a fixed rate.
class Rotate final : public Component {
 private:
  void OnStart() override { angle = node().Euler(); }
  void OnFrame() override;

  Vec3 angle;
};

/// Turns about any of its own axes, in degrees a second.
class LoopRotate final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnFrame() override;

  bool rotateX = false;
  bool rotateY = true;
  bool rotateZ = false;
  float speedX = 150;
  float speedY = 150;
  float speedZ = 150;
};

enum class RotateAxis { x = 1, y, z };

constexpr auto EnumNames(RotateAxis /*tag*/) {
  using enum RotateAxis;
  return std::to_array<engine::EnumName<RotateAxis>>({{"x", x}, {"y", y}, {"z", z}});
}

/// Turns about one of its own axes, in degrees a frame.
class LoopRotateLocal final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  RotateAxis rotateAxis = RotateAxis::y;
  float speed = 5;

 private:
  void OnFrame() override;
};

/// Flips a label on something that turns, so that it never reads upside down.
class AlwaysUp final : public Component {
 private:
  void OnFrame() override;
};

}  // namespace game
