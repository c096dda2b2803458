#pragma once

#include <string_view>

#include "ui/BaseWindow.h"
#include "ui/bindings/BattleBindings.h"

namespace game {

struct t_weaponBean;

/// Shows off the weapon that a win has earned, in the hero's hand. `WeaponPanel` has the buttons that answer it.
class WeaponUnlockWindow final : public BaseWindow {
 public:
  static constexpr int kPostpone = 1;  ///< A message.

  WeaponUnlockWindow() : BaseWindow(WinResConfig::WeaponUnlockWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

  /// Unlocks and equips the weapon on offer, if there is one. The window must be closed afterwards.
  static void TakeWeapon(const t_weaponBean* weapon);

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  void ShowModel();
  void LoadWeaponModel(std::string_view modelName, std::string_view anim, std::string_view weaponAnim);
  void PlayRoleAnim(Node& role, std::string_view anim, std::string_view weaponAnim) const;
  void ReleaseModels();

  void OnClickNextBtn();
  void OnTapWeaponUnlock();
  void GoToNextLevel();

  UIExport_WeaponUnlockWindowByName uis;
  const t_weaponBean* nextWeapon = nullptr;
  Ref<Node> weaponModel;  ///< In the hand of the hero that "effectGraph" holds.
};

}  // namespace game
