#pragma once

#include <array>

#include "core/Basics.h"
#include "engine/content/Assets.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game {

/// A 3D push button for a slot cabinet. It sinks and brightens, and a press on it reaches the slot window.
class SlotModelButton final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnPointerDown() override;

  void On();
  void Off();
  /// Down, and up again.
  void OnOff();
  /// Shows a count of 1 to 5 on the button, or its last picture for less. A greater count changes nothing.
  void SetFreeSpinCount(int count);

 private:
  struct Pose {
    Vec3 position{0};
    Color color;
  };

  static constexpr int kCountPictures = 6;

  void OnWake() override;
  engine::TweenBuilder MoveTo(const Pose& pose, float seconds);

  std::array<engine::Asset<engine::Texture>, kCountPictures> freeSpinCountTexs;
  Ref<engine::MeshRenderer> renderer;
  Pose pressed;
  Pose released;
};

}  // namespace game
