#pragma once

#include <vector>

#include "core/Basics.h"
#include "engine/content/Assets.h"
#include "engine/ui/draw/Sprite.h"

namespace engine {
class CanvasImage;
}

namespace game {

/// The popup that lends a locked weapon for one level.
class SkinUI final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void DeclareActions(Actions& actions) override;

  /// Offers `GameData::currentTryWeapon` on trial or, without `isTrying`, for keeps. It must have a picture.
  void ShowUI(bool isTrying);

  bool HasPicture(int weaponId) const {
    return weaponId >= kFirstWeapon && weaponId - kFirstWeapon < std::ssize(allWeaponImages);
  }

 private:
  static constexpr int kFirstWeapon = 2;

  void OnWake() override { skinUITry->SetActive(false); }
  void OnStart() override;

  void OnTryButtonPressed();
  void OnNoTryButtonPressed();
  void HideUI();

  Ref<Node> skinUITry;  ///< The popup itself.
  Ref<Node> shine;
  Ref<engine::CanvasImage> weaponImage;
  std::vector<engine::Asset<engine::Sprite>> allWeaponImages;  ///< By weapon id, from `kFirstWeapon` on.
  Ref<engine::CanvasImage> FreeTrialText;
  Ref<engine::CanvasImage> FreeCollectionText;
  bool isTryingUI = true;
};

}  // namespace game
