#pragma once

#include <optional>
#include <vector>

#include "minigames/roulette/RouletteRules.h"
#include "ui/BaseWindow.h"
#include "ui/bindings/FruitBindings.h"

namespace game {

/// The weapon roulette. As soon as it shows, a highlight races round a ring of weapons and slows down onto the one that
/// was drawn; hiding the window equips that one. A video spins again, for a different weapon.
class FruitWindow final : public BaseWindow {
 public:
  /// Both carry a weapon's id, and count for a spin whose highlight is still racing.
  static constexpr int kForceWeapon = 1;
  static constexpr int kExcludeWeapon = 2;

  FruitWindow();

  void HandleMessage(int msgId, const Payload& para) override;

  void spin();
  void AdUnlockItem();

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  void FillRing();
  void Draw();
  void stop();
  bool FastStep();
  void slowDownToId();
  void Step();
  void SetSelectItem(int index);
  void Light(int index, bool isOn) const;
  void OnSpinEnd();
  void ShowModel() const;

  UIExport_FruitWindowByName uis;
  std::vector<const t_weaponBean*> weaponPool;
  std::vector<const t_weaponBean*> cellWeapons;
  int rewardId = RouletteRules::kNoWeapon;
  int invalidRewardId = RouletteRules::kNoWeapon;  ///< Left out of the next draw.
  bool isForced = false;                           ///< `rewardId` was sent, not drawn.

  int curIndex = 0;
  TweenId spinTimer = kNoTween;
  bool isStop = false;           ///< The race has been told to end...
  std::optional<int> stepsLeft;  ///< ...and has this many steps to go.
};

}  // namespace game
