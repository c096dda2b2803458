/*
 * Runs a bonus round in which chests are opened with keys and pay coins at once. Enabling the
 * panel deals out keys, refills the list of amounts and closes every chest. When the last key is
 * spent, the chests still closed turn into video chests and the bottom buttons are shown; a video
 * then opens one chest or brings new keys. A chest's node name holds its kind, so renaming it
 * changes what a click does.
 */
#include "screens/chest/Chest_Panel.h"

#include <algorithm>
#include <array>

#include "core/events/EventID.h"
#include "core/services/ConfigManager.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/level/PushGameCtr.h"
#include "screens/CanvasChildren.h"
#include "screens/hud/VelmoraUI.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<Chest_Panel> kClass("Chest_Panel");

constexpr std::array kKeysByVisit{3, 2, 2, 1};
// Nine draws pay 90 in all, whatever their order.
constexpr std::array kAmounts{5, 5, 5, 5, 10, 10, 10, 20, 20};
constexpr int kKeysForVideo = 3;

constexpr std::string_view kKeyChest = "noad";
constexpr std::string_view kVideoChest = "ad";

// Seconds that these hold back while the remote advert switch is on.
constexpr float kMarkerDelay = 0.5F;
constexpr float kButtonsDelay = 1;

}  // namespace

void Chest_Panel::OnWake() {
  give_up_btn = BindButton(node(), "bottom/give_up_btn", {this, &Chest_Panel::EnterLead});
  ad_get_btn = BindButton(node(), "bottom/ad_btn", {this, &Chest_Panel::OnAdGetBtn});
  items_parent = node().At("center/bg/items_parent");
  for (Node* chest : items_parent->Children()) BindButton(*chest, ".", {this, [this, chest] { UseAChance(*chest); }});
}

void Chest_Panel::OnEnable() {
  SetChance(GetChance());
  openedChest.clear();
  ReMoneyLst();
  SetAllItemState(false);
  StartRoutine(ShowBottomBtns(false));
  RefreshGold();
}

// Each call moves the visit count on, so it is made once per enabling. A stored count of 4 gives
// place 0, thus 3 keys, and a new count of 1.
int Chest_Panel::GetChance() {
  int& visits = GameData::Singleton().chestCount;
  const int place = visits % static_cast<int>(kKeysByVisit.size());
  visits = place + 1;
  return kKeysByVisit[place];
}

void Chest_Panel::ReMoneyLst() { MoneyLst.assign(kAmounts.begin(), kAmounts.end()); }

int Chest_Panel::GetMoney() {
  if (MoneyLst.empty()) return 0;
  const auto drawn = MoneyLst.begin() + Random().Range(0, static_cast<int>(MoneyLst.size()));
  const int amount = *drawn;
  // An amount is used up once drawn, so a visit pays 20 at most twice.
  MoneyLst.erase(drawn);
  return amount;
}

void Chest_Panel::UseAChance(Node& target) {
  if (IsOpened(target)) return;
  if (target.Name() == kVideoChest) {
    LogInfo("播放广告");
    Velmora::Instance().ShowVideoAd([this, &target] {
      // The hooks are not redrawn for this key, since the call below spends it at once. The chest
      // must be renamed first, or that call would ask for another video.
      ++chance;
      SetItemToNoAd(target);
      UseAChance(target);
    });
    return;
  }
  if (chance <= 0) return;
  SetItemToOpen(target);
  SetChance(chance - 1);
  if (chance > 0) return;
  SetRemainItemState(true);
  StartRoutine(ShowBottomBtns(true));
}

void Chest_Panel::OnAdGetBtn() {
  Velmora::Instance().ShowVideoAd([this] {
    SetChance(kKeysForVideo);
    SetRemainItemState(false);
  });
}

void Chest_Panel::EnterLead() {
  VelmoraUI& overlay = *VelmoraUI::instance;
  // Each flag is cleared as it is read, so one request opens one window. If either is due,
  // `NextStart` is not called here.
  const bool isOfferDue = std::exchange(overlay.isShouldOpenWeaponWindow, false);
  const bool isWheelDue = std::exchange(overlay.isShouldOpenSpinWindow, false);
  if (!isOfferDue && !isWheelDue) PushGameCtr::Singleton().NextStart();
  if (isOfferDue) UIManager::Singleton().OpenWindow(WinResConfig::WeaponUnlockWindow.comName, UILayer::HUD);
  if (isWheelDue) overlay.OpenSpinWindow();
  node().SetActive(false);
}

bool Chest_Panel::IsOpened(const Node& chest) const {
  return std::ranges::any_of(openedChest, [&chest](const Ref<Node>& opened) { return opened.Get() == &chest; });
}

void Chest_Panel::SetItemToOpen(Node& target) {
  // From here on, clicks on this chest do nothing until the panel is enabled again.
  openedChest.emplace_back(target);
  const int amount = GetMoney();
  ShowNumber(target, "item/item_num", amount);
  target.At("item").SetActive(true);
  target.At("item_bg/chest_img").SetActive(false);

  GameData& progress = GameData::Singleton();
  LogInfo("Coins before the chest: {}", progress.Gold());
  progress.AddValue(EventID::DataCurScore, amount);
  LogInfo("Coins after the chest: {}", progress.Gold());
  RefreshGold();
}

// Also undoes the look of an opened chest, which is how `OnEnable` closes them all.
void Chest_Panel::SetItemToNoAd(Node& target) {
  target.SetName(kKeyChest);
  target.At("item").SetActive(false);
  target.At("item_bg/chest_img").SetActive(true);
  target.At("item_bg/ad_img").SetActive(false);
}

Routine Chest_Panel::SetItemToAd(Ref<Node> target) {
  // Renamed before the wait, so a click already asks for a video while the marker is still hidden.
  target->SetName(kVideoChest);
  if (ConfigManager::Instance().CanIUse()) co_await Wait::Seconds(kMarkerDelay);
  // Meanwhile it may have been opened, or given a key.
  if (target->Name() == kVideoChest) target->At("item_bg/ad_img").SetActive(true);
}

void Chest_Panel::SetItemState(Node& chest, bool showAd) {
  if (showAd) {
    StartRoutine(SetItemToAd(chest));
  } else {
    SetItemToNoAd(chest);
  }
}

void Chest_Panel::SetAllItemState(bool showAd) {
  for (Node* chest : items_parent->Children()) SetItemState(*chest, showAd);
}

void Chest_Panel::SetRemainItemState(bool showAd) {
  for (Node* chest : items_parent->Children()) {
    if (!IsOpened(*chest)) SetItemState(*chest, showAd);
  }
}

Routine Chest_Panel::ShowBottomBtns(bool show) {
  if (show && ConfigManager::Instance().CanIUse()) co_await Wait::Seconds(kButtonsDelay);
  give_up_btn->SetActive(show);
  ad_get_btn->SetActive(show);
  node().At("bottom/hint").SetActive(!show);
}

void Chest_Panel::SetChance(int keys) {
  chance = keys;
  // The parameter counts down along the hooks: with 2 keys the first two show theirs and the rest
  // are empty.
  for (Node* hook : node().At("center/keys").Children()) hook->At("key").SetActive(keys-- > 0);
}

void Chest_Panel::RefreshGold() { ShowNumber(node(), "backdrop/coins/amount", GameData::Singleton().Gold()); }

}  // namespace game
