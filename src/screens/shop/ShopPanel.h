#pragma once

#include "core/Basics.h"

namespace game {

/// The lock buttons over the shop's list: a sub-panel for each tab.
class ShopPanel final : public Component {
 public:
  /// Each shows its sub-panel, and hides the other two.
  void SelectShopWeapon();
  void SelectShopSkin();
  void SelectShopMotion();

 private:
  void OnWake() override;
};

}  // namespace game
