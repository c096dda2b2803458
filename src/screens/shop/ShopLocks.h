#pragma once

#include "screens/shop/Shelf.h"
#include "ui/bindings/SkinBindings.h"

namespace game {

/// The locks of one of the shop's tabs. Each is a child named by its item's id, and shows while that item is locked.
/// A tap on it plays a video, or brings up the price button "GoldGetBtn", which buys. Neither equips the item.
class ShopLocks : public Component {
 public:
  void CloseGoldBtn() const;

  UIExport_SkinWindowByName uis;  ///< The shop's window hands it over.

 protected:
  explicit ShopLocks(Shelf::Kind kind) : shelf(kind) {}

 private:
  void OnWake() override { GoldGetBtn = node().Find("GoldGetBtn"); }
  void OnEnable() override;

  void ClickVideoInit(int itemID);
  void ClickGoldInit(int itemID);
  void VideoClick(int itemID);
  void ButtonSetting(int itemID);
  void GoldGetBtnClick(int itemID);
  void Refuse();
  void ShowOnStage(int itemID) const;
  void RefreshGold() const;
  void RemoveLock(int itemID) const;

  Node& LockOf(int itemID) const { return node().At(std::to_string(itemID)); }
  int PriceOf(int itemID) const { return shelf.Find(itemID).value_or(Shelf::Item{}).price; }

  Shelf shelf;
  Ref<Node> GoldGetBtn;           ///< The weapons have none.
  TweenId backToRest = kNoTween;  ///< Lets the price button breathe again once it has shaken.
};

struct ShopWeapon final : ShopLocks {
  ShopWeapon() : ShopLocks(Shelf::Weapons) {}
};

struct ShopSkin final : ShopLocks {
  ShopSkin() : ShopLocks(Shelf::Skins) {}
};

struct ShopMotion final : ShopLocks {
  ShopMotion() : ShopLocks(Shelf::Motions) {}
};

}  // namespace game
