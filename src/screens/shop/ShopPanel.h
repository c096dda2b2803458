#pragma once

#include "screens/shop/ShopLocks.h"

namespace game {

/// The lock buttons over the shop's list: a sub-panel for each tab.
class ShopPanel final : public Component {
 public:
  /// Each shows its sub-panel, and hides the other two.
  void SelectShopWeapon() const { Select(*shopWeapon); }
  void SelectShopSkin() const { Select(*shopSkin); }
  void SelectShopMotion() const { Select(*shopMotion); }

  Ref<ShopWeapon> shopWeapon;
  Ref<ShopSkin> shopSkin;
  Ref<ShopMotion> shopMotion;

 private:
  void OnWake() override;
  void Select(const ShopLocks& chosen) const;
};

}  // namespace game
