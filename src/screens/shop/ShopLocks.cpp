/*
 * Runs the lock buttons of one shop tab, from the tap to the unlocked item. Enabling the tab shows
 * or hides each lock and binds it either to a video or to the shared price button. Both routes
 * first emit the list's own click event, so `SkinWindow` selects the item, and both end in
 * `RemoveLock` once `shelf` has recorded the unlock.
 */
#include "screens/shop/ShopLocks.h"

#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "screens/CanvasChildren.h"
#include "ui/UIAnimTool.h"

namespace game {
namespace {

constexpr int kFirstLockedId = 2;  ///< Everybody has the first item of each kind.
constexpr Color kAffordable = engine::kWhite;
constexpr Color kTooDear{1, 0.45F, 0.45F, 1};
constexpr std::string_view kRefusedClip = "refuse";
constexpr std::string_view kRefusedSound = "Audio/refuse";
constexpr Rubber kCounterFlinch{.min = 0.9F, .max = 1.15F};

}  // namespace

// Must not touch `uis`: `SkinWindow::OnClickMenuBtn` activates the tab first and hands the
// bindings over afterwards.
void ShopLocks::OnEnable() {
  for (int id = kFirstLockedId; id <= shelf.Count(); ++id) {
    LockOf(id).SetActive(!shelf.IsUnlocked(id));
    if (shelf.IsForCoins(id)) {
      ClickGoldInit(id);
    } else {
      ClickVideoInit(id);
    }
  }
}

void ShopLocks::ClickVideoInit(int itemID) {
  BindButton(LockOf(itemID), ".", {this, [this, itemID] { VideoClick(itemID); }});
}

void ShopLocks::ClickGoldInit(int itemID) {
  BindButton(LockOf(itemID), ".", {this, [this, itemID] { ButtonSetting(itemID); }});
  ShowNumber(LockOf(itemID), "price", PriceOf(itemID));
}

void ShopLocks::VideoClick(int itemID) {
  ShowOnStage(itemID);
  if (GoldGetBtn) {
    CloseGoldBtn();
    LogInfo("先关闭了金币按钮");
  }
  Velmora::Instance().ShowVideoAd([this, itemID] {
    shelf.Unlock(itemID);
    RemoveLock(itemID);
  });
}

void ShopLocks::ButtonSetting(int itemID) {
  // Has to come before the button is shown: the click reaches `SkinWindow::onClickItem`, which
  // calls `CloseGoldBtn`.
  ShowOnStage(itemID);

  // No null check is needed, as weapons have no coin items and so never bind this method.
  GoldGetBtn->SetActive(true);
  ShowNumber(*GoldGetBtn, "GoldValue", PriceOf(itemID));
  // The tint is just a hint. The button can still be pressed, and `Shelf::Buy` compares the coins
  // again at that moment.
  const bool canPay = GameData::Singleton().Gold() >= PriceOf(itemID);
  GoldGetBtn->At("GoldValue").Require<engine::CanvasText>().SetTint(canPay ? kAffordable : kTooDear);
  BindButton(*GoldGetBtn, ".", {this, [this, itemID] { GoldGetBtnClick(itemID); }});
}

void ShopLocks::GoldGetBtnClick(int itemID) {
  if (!shelf.Buy(itemID)) {
    LogInfo("金币不足,目前金币为{}需要金币为{}", GameData::Singleton().Gold(), PriceOf(itemID));
    return Refuse();
  }
  RefreshGold();
  RemoveLock(itemID);
}

// The price shakes its head and the counter flinches, so that a player who is short of coins sees why nothing happened.
void ShopLocks::Refuse() {
  Service<engine::Audio>().Play(kRefusedSound);
  UIAnimTool::DoRubberAnim(uis.goldBtn->At("title"), kCounterFlinch);
  auto& clips = GoldGetBtn->Require<engine::ClipPlayer>();
  clips.Play(kRefusedClip);
  // Drops the wait of an earlier refusal, which would otherwise cut the new shake short.
  PanelTween().Disarm(backToRest);
  backToRest = PanelTween().Delay(*this, clips.Playing()->Length(), [this] {
    // The button may have been closed while the clip was running.
    if (GoldGetBtn->IsActive()) GoldGetBtn->Require<engine::ClipPlayer>().Play();
  });
}

// A lock sells what stands on the preview, for coins or for a video, so a tap on it puts its item there first.
void ShopLocks::ShowOnStage(int itemID) const { uis.itemList->onClickItem.Emit(itemID - 1); }

void ShopLocks::RefreshGold() const { uis.goldBtn->SetText(std::to_string(GameData::Singleton().Gold())); }

void ShopLocks::CloseGoldBtn() const {
  if (GoldGetBtn) GoldGetBtn->SetActive(false);
}

void ShopLocks::RemoveLock(int itemID) const {
  CloseGoldBtn();
  LockOf(itemID).SetActive(false);
  // The player may have selected another item while the video ran, and that item's hint has to
  // stay.
  if (uis.itemList->SelectedIndex() == itemID - 1) uis.unlockTxt->SetVisible(false);

  Node& sparkle = node().At("../unlocked");
  // Switched off and on again, so that the effect starts afresh at the new place even if it is
  // still active from the last unlock.
  sparkle.SetActive(false);
  sparkle.SetPosition(LockOf(itemID).Position());
  sparkle.SetActive(true);
}

}  // namespace game
