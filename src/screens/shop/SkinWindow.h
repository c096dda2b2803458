#pragma once

#include <optional>

#include "screens/shop/Shelf.h"
#include "ui/BaseWindow.h"
#include "ui/bindings/SkinBindings.h"

namespace game {

class ShopLocks;

/// The shop: weapons, skins and motions on three tabs. A tap shows an item on `ModelCtr`'s stage, and equips it if the
/// player owns it. `ShopPanel` lays the locks over the list, and does the selling.
class SkinWindow final : public BaseWindow {
 public:
  SkinWindow() : BaseWindow(WinResConfig::SkinWindow.comName) {}

  void RefreshUI();
  /// Unlocks the selected item for a video.
  void UnlockByVideo();

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  void RefreshWeaponUI();
  void RefreshGold() const;
  void OnClickMenuBtn(Shelf::Kind kind);
  void onRenderItem(int index, Widget& obj) const;
  void onClickItem(int index);
  void OnClickWeaponItem(bool isOwned) const;
  void SelectSkin() const;
  void SelectMotion(bool isOwned) const;
  void ShowPrice(int price) const;
  void BuySelected();
  void Leave();
  void DressPlayer() const;

  UIExport_SkinWindowByName uis;
  std::optional<Shelf> shelf;  ///< The open tab's.
  Ref<ShopLocks> locks;        ///< Likewise.
  int curSelectId = 0;         ///< The item tapped last.
  int curUseId = 0;
  int weaponOnEntry = 0;  ///< The equipped one, as the shop opened.
};

}  // namespace game
