#pragma once

#include "core/Basics.h"

namespace game {

struct t_weaponBean;

/// The buttons of the new weapon's offer: take it for a video, or give it up.
class WeaponPanel final : public Component {
 public:
  const t_weaponBean* nextWeapon = nullptr;  ///< The weapon on offer; its window hands it over.

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void FreeTrialBtn();
  void GiveUpBtn();
  void UnlockWeaponSuccess();
  void Leave();
};

}  // namespace game
