#pragma once

#include <string>
#include <string_view>

#include "core/Basics.h"

namespace engine {
class Camera;
struct Gesture;
}  // namespace engine

namespace game {

/// The shop's stage, far from the level and with a camera of its own. It shows the hero, who turns under a drag.
class ModelCtr final : public Component {
 public:
  static inline Ref<ModelCtr> Singleton;  ///< Set on starting.

  void DeclareFields(Fields& fields) override;

  /// Raises the stage, with the equipped skin holding this weapon.
  void LoadWeaponModel(std::string_view modelName, std::string_view anim, std::string_view weaponAnim);
  /// These show a skin's model with empty hands.
  void LoadSkinModel(std::string_view modelName, std::string_view anim);
  void LoadMotionModel(std::string_view modelName, std::string_view anim) { LoadSkinModel(modelName, anim); }

  void HidePlayer() const;
  void HideAll() const { node().SetActive(false); }

 private:
  /// A pooled instance, and the template that it came from.
  struct Exhibit {
    Ref<Node> model;
    std::string name;
  };

  void OnStart() override;

  void LoadPlayer(std::string_view modelName, std::string_view anim, std::string_view weaponAnim);
  void LoadModel(std::string_view modelName);
  void HideCurModel();
  void Load(Exhibit& exhibit, std::string_view modelName) const;

  void onDrag(const engine::Gesture& dg) const;
  void ApplyExtraTurnRotation(Node& ts, const Vec3& move) const;

  Ref<engine::Camera> modelCamera;
  Ref<Node> modelNode;  ///< Holds the hero, and turns.
  Exhibit player;
  Exhibit weapon;
};

}  // namespace game
