/*
 * Drives the shop window, with `onClickItem` as the centre that nearly everything passes through.
 * A tab button replaces `shelf` and `locks`, then `RefreshUI` replays a tap on the equipped item;
 * taps on the list and on the locks arrive by the same event. Each tap equips the item if allowed,
 * puts it on the stage, sets the price and redraws the cells. Opening the shop pauses the game,
 * and `Leave` dresses the player and resumes it.
 */
#include "screens/shop/SkinWindow.h"

#include "core/DebugTool.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/RoleAnimName.h"
#include "gameplay/weapons/Weapon.h"
#include "screens/RolePreview.h"
#include "screens/hud/MainWindow.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/shop/ModelCtr.h"
#include "screens/shop/ShopPanel.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"

namespace game {
namespace {

const WindowClass<SkinWindow> kClass(WinResConfig::SkinWindow);

/// In the mode where weapons come by level, the roulette chooses among them, and the shop only shows them.
bool CanEquip(const Shelf& shelf) { return shelf.kind != Shelf::Weapons || DebugTool::Singleton->UseOldUnlockWeapon; }

ShopLocks& ShowLocks(Shelf::Kind kind) {
  const ShopPanel& panel = *VelmoraUI::instance->shopPanel;
  switch (kind) {
    case Shelf::Weapons: panel.SelectShopWeapon(); return *panel.shopWeapon;
    case Shelf::Skins: panel.SelectShopSkin(); return *panel.shopSkin;
    default: panel.SelectShopMotion(); return *panel.shopMotion;
  }
}

}  // namespace

void SkinWindow::OnInit() {
  uis = BuildPage<UIExport_SkinWindowByName>(WinResConfig::SkinWindow);
  uis.closeBtn->onClick.Set({this, &SkinWindow::Leave});
  uis.weaponBtn->onClick.Set({this, [this] { OnClickMenuBtn(Shelf::Weapons); }});
  uis.skinBtn->onClick.Set({this, [this] { OnClickMenuBtn(Shelf::Skins); }});
  uis.motionBtn->onClick.Set({this, [this] { OnClickMenuBtn(Shelf::Motions); }});
  uis.unlockBtn->onClick.Set({this, &SkinWindow::BuySelected});
  UiObjectExtension::Set(uis.adBtn, {this, [] { LogInfo("点击播放广告？？？？"); }});

  // The locks lie on the canvas, and would not scroll along.
  uis.itemList->Scroll()->SetTouchEffect(false);
  uis.itemList->SetVirtual();
  uis.itemList->itemRenderer = {this, &SkinWindow::onRenderItem};
  uis.itemList->onClickItem.Set({this, &SkinWindow::onClickItem});
}

void SkinWindow::OnShown() {
  // Must be read before the refresh below, which replays a tap and may itself equip a weapon: with
  // nothing equipped (0), it selects item 1.
  weaponOnEntry = Shelf(Shelf::Weapons).Equipped();
  RefreshWeaponUI();
  VelmoraUI& overlay = *VelmoraUI::instance;
  overlay.CloseShopBtn();
  overlay.CloseSpinButton();
  overlay.HideSkillBar();
}

void SkinWindow::OnHide() { VelmoraUI::instance->ShowSpinButton(); }

void SkinWindow::RefreshWeaponUI() {
  PushGameCtr::Singleton().isPause = true;
  // Without this, a shop that was last left on the weapons tab would return early from
  // `OnClickMenuBtn` and keep its old state.
  shelf.reset();
  OnClickMenuBtn(Shelf::Weapons);
  RefreshGold();
}

void SkinWindow::RefreshUI() {
  // Goes through the tap handler, so an item that has just been unlocked is also equipped, where
  // `CanEquip` allows it. Id 4 becomes index 3, and id 0, for nothing equipped, falls back to
  // index 0.
  onClickItem(std::max(curSelectId - 1, 0));
  RefreshGold();
}

void SkinWindow::RefreshGold() const { uis.goldBtn->SetText(std::to_string(GameData::Singleton().Gold())); }

void SkinWindow::OnClickMenuBtn(Shelf::Kind kind) {
  if (shelf && shelf->kind == kind) return;
  shelf.emplace(kind);
  // The locks must be in place before `RefreshUI`, because `onClickItem` calls them.
  locks = ShowLocks(kind);
  locks->uis = uis;
  curUseId = curSelectId = shelf->Equipped();
  uis.menuBtnCtr->SetPage(kind);
  uis.itemList->SetItemCount(shelf->Count());
  RefreshUI();
}

// The list is virtual, so a cell may have shown another item before. Both controllers are
// therefore set on every call, whatever the outcome.
void SkinWindow::onRenderItem(int index, Widget& obj) const {
  const int id = index + 1;
  const Group& cell = *obj.As<Group>();
  cell.ControllerNamed("select").SetPage(id == curSelectId ? "yes" : "no");
  engine::Controller& state = cell.ControllerNamed("state");
  const std::optional<Shelf::Item> item = shelf->Find(id);
  if (!item) return state.SetPage("blank");
  obj.SetIcon(UIManager::GetItemUrl(WinResConfig::SkinWindow.package, item->icon));
  // `curUseId` alone does not prove that an item is equipped: it also follows taps on owned
  // weapons that `CanEquip` turns down, and it may be an id that is still locked.
  state.SetPage(id == curUseId && shelf->IsUnlocked(id) && CanEquip(*shelf) ? "inUse" : "listed");
}

void SkinWindow::onClickItem(int index) {
  curSelectId = index + 1;
  const bool isOwned = shelf->IsUnlocked(curSelectId);
  // A tap on a locked item leaves `curUseId` alone, so the mark stays on the item in use while the
  // stage shows the locked one.
  if (isOwned) {
    if (CanEquip(*shelf)) shelf->Equip(curSelectId);
    curUseId = curSelectId;
  }
  locks->CloseGoldBtn();  // It was for the item before.
  // Back to a neutral state first, as the handlers below switch on just what their own case needs.
  uis.unlockBtn->SetVisible(false);
  uis.unlockTxt->SetVisible(false);
  uis.showADCtr->SetPage("none");

  // The handlers dereference their table row unchecked, and rely on this test having found it.
  if (const std::optional<Shelf::Item> item = shelf->Find(curSelectId)) {
    switch (shelf->kind) {
      case Shelf::Weapons: OnClickWeaponItem(isOwned); break;
      case Shelf::Skins: SelectSkin(); break;
      case Shelf::Motions: SelectMotion(isOwned); break;
    }
    if (!isOwned) ShowPrice(item->price);
  }
  uis.itemList->SetSelectedIndex(index);
  // Runs the renderer again, which moves the marks for the selected item and the one in use.
  uis.itemList->Refresh();
}

void SkinWindow::OnClickWeaponItem(bool isOwned) const {
  const t_weaponBean& weapon = *GameDataManager::Instance().t_weaponContainer.GetBean(curSelectId);
  ModelCtr::Singleton->LoadWeaponModel(RolePreview::ShowModelOf(weapon), RoleAnimName::idle, weapon.m_anim);
  if (isOwned) return;
  uis.unlockTxt->SetText(fmt::format("第 {} 关解锁", GameData::GetUnlockWeaponLevel(curSelectId)));
  uis.unlockTxt->SetVisible(true);
  // Strictly less: a weapon for level 5 is offered as missed from level 6 on, not while level 5 is
  // being played.
  if (DebugTool::Singleton->UseOldUnlockWeapon && weapon.m_unlockLevel < PushGameCtr::Singleton().curLevelId) {
    uis.showADCtr->SetPage("missedWeapon");
  }
}

void SkinWindow::SelectSkin() const {
  const t_skinBean& skin = *GameDataManager::Instance().t_skinContainer.GetBean(curSelectId);
  ModelCtr::Singleton->LoadSkinModel(skin.m_model, RoleAnimName::idle);
}

void SkinWindow::SelectMotion(bool isOwned) const {
  uis.adBtn->SetVisible(false);
  if (!isOwned) uis.showADCtr->SetPage("lockedMotion");
  const t_motionBean& motion = *GameDataManager::Instance().t_motionContainer.GetBean(curSelectId);
  // A motion needs a body, so it plays on the equipped skin. With none, the stage stays as it is.
  if (const t_skinBean* skin = RolePreview::EquippedSkin()) {
    ModelCtr::Singleton->LoadMotionModel(skin->m_model, motion.m_animName);
  }
}

void SkinWindow::ShowPrice(int price) const {
  uis.unlockBtn->SetText(std::to_string(price));
  // The same limit as in `Shelf::Buy`: a price equal to the player's coins does not turn red.
  uis.goldRedCtr->SetPage(GameData::Singleton().Gold() < price ? "yes" : "no");
}

void SkinWindow::BuySelected() {
  // Weapons are kept out because their price is 0, which `Shelf::Buy` would accept at once.
  if (shelf->kind != Shelf::Weapons && shelf->Buy(curSelectId)) RefreshUI();
}

void SkinWindow::UnlockByVideo() {
  Velmora::Instance().ShowVideoAd([this] {
    shelf->Unlock(curSelectId);
    RefreshUI();
  });
}

// `OnHide` does not lift the pause that `RefreshWeaponUI` sets, so the player has to leave the
// shop through here.
void SkinWindow::Leave() {
  GameData& progress = GameData::Singleton();
  // Taken after the shopping, so that the count already reflects what was spent.
  progress.lastLevelCoinsCount = progress.Gold();
  UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainWindow::kShowPreparePage);
  HideWin();
  DressPlayer();
  ModelCtr::Singleton->HideAll();
  PushGameCtr::Singleton().isPause = false;
  VelmoraUI::instance->CloseShopPanel();
  progress.isShopOpen = false;
}

void SkinWindow::DressPlayer() const {
  Player& player = *Player::Singleton;
  // Comes before the weapon on trial, so that the latter is the one left in the player's hands.
  player.CheckSwitchSkinOrWeapon();
  GameData& progress = GameData::Singleton();
  if (!progress.isWeaponTrying) return;
  // The weapon on trial was lent for the whole level, unless another one has been chosen here.
  if (Shelf(Shelf::Weapons).Equipped() != weaponOnEntry) {
    progress.isWeaponTrying = false;
    return;
  }
  player.weapon->SwitchWeapon(progress.currentTryWeapon);
  player.PlayRoleAnim(RoleAnimName::idle);
}

}  // namespace game
