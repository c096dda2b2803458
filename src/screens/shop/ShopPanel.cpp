/*
 * Gives each of the three tab nodes its `ShopLocks` component on waking; `Select` then activates
 * the chosen node, which it recognises by address, and deactivates the others.
 */
#include "screens/shop/ShopPanel.h"

#include "engine/scene/ComponentClass.h"

namespace game {
namespace {

const engine::ComponentClass<ShopPanel> kClass("ShopPanel");

}  // namespace

void ShopPanel::OnWake() {
  shopWeapon = node().At("weapon").Add<ShopWeapon>();
  shopSkin = node().At("skin").Add<ShopSkin>();
  shopMotion = node().At("motion").Add<ShopMotion>();
}

void ShopPanel::Select(const ShopLocks& chosen) const {
  for (Node* tab : {&shopWeapon->node(), &shopSkin->node(), &shopMotion->node()}) tab->SetActive(tab == &chosen.node());
}

}  // namespace game
