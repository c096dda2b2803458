/*
 * Runs a spin in phases that share one index. The weapon is drawn first; then `FastStep` races the
 * highlight until a random timer calls `stop`, which only raises a flag. From there `LandingCount`
 * gives the fast steps still needed, and `slowDownToId` takes the last `slowDonwCount` steps at
 * growing intervals, so that the highlight comes to rest on the weapon already drawn. The reward
 * is thus known throughout the race, while `HandleMessage` can still change it, and `OnHide`
 * stores and equips it.
 */
#include "minigames/roulette/FruitWindow.h"

#include <algorithm>

#include "core/events/EventID.h"
#include "core/extensions/TweenExt.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "gameplay/player/Player.h"
#include "gameplay/props/Spinners.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"
#include "ui/WindowClass.h"

namespace game {
namespace {

const WindowClass<FruitWindow> kClass(WinResConfig::FruitWindow);

constexpr float interval = 0.05F;  ///< Seconds of one fast step.
constexpr float kShortestRace = 1.2F;
constexpr float spinDuration = 1.8F;  ///< The longest race.
constexpr float kSlowing = 1.0F / (RouletteRules::slowDonwCount + 3);
constexpr float kLongestWait = 1;

constexpr int kCornerCount = 4;
constexpr float kModelScale = 150;
constexpr float kModelSpin = -0.2F;

}  // namespace

FruitWindow::FruitWindow() : BaseWindow(WinResConfig::FruitWindow.comName) {}

void FruitWindow::OnInit() {
  UIManager::LoadPackage(WinResConfig::SkinWindow.package);
  uis = BuildPage<UIExport_FruitWindowByName>(WinResConfig::FruitWindow);
  uis.Btn->onClick.Set({this, &FruitWindow::CloseWin});
  uis.Btn->SetVisible(false);
  uis.adBtn->SetVisible(false);
  UiObjectExtension::Set(uis.spinBtn, {this, &FruitWindow::spin});
  UiObjectExtension::Set(uis.adBtn, {this, [this] { Velmora::Instance().ShowVideoAd([this] { AdUnlockItem(); }); }});
}

void FruitWindow::OnShown() {
  rewardId = RouletteRules::kNoWeapon;
  isForced = false;
  weaponPool = RouletteRules::PoolAt(GameData::Singleton().GetValue(EventID::DataCurLevel, 1));
  // Checked before the ring is filled, which takes the remainder by the pool's size.
  if (weaponPool.empty()) {
    CloseWin();
    return;
  }
  FillRing();
  spin();
}

void FruitWindow::OnHide() {
  stop();
  UIManager::DestroyUIEft(uis.iconGraph, /*isCache=*/false);
  // Nothing was drawn or sent. Otherwise the reward counts even if the highlight has not landed.
  if (rewardId <= 0) return;
  GameData::Singleton().SetValue(EventID::DataCurWeaponId, rewardId);
  Player::Singleton->CheckSwitchSkinOrWeapon();
}

void FruitWindow::HandleMessage(int msgId, const Payload& para) {
  if (msgId == kForceWeapon) {
    rewardId = std::any_cast<int>(para);
    isForced = true;
  } else if (msgId == kExcludeWeapon) {
    invalidRewardId = std::any_cast<int>(para);
    // Whoever opens the window can only send this once the first spin has drawn.
    if (!isStop && !isForced) Draw();
  }
}

void FruitWindow::FillRing() {
  cellWeapons.clear();
  for (const UIExport_FruitItemByName& cell : uis.fruitGroup.items) {
    // A small pool repeats: with 5 weapons, cell 5 shows the first again and cell 11 the second.
    const t_weaponBean* weapon = weaponPool[cellWeapons.size() % weaponPool.size()];
    cellWeapons.push_back(weapon);
    cell.root->data = weapon->m_t_id;
    cell.iconLoader->SetIcon(UIManager::GetItemUrl(WinResConfig::SkinWindow.package, weapon->m_icon));
  }
}

void FruitWindow::Draw() { rewardId = RouletteRules::Draw(weaponPool, invalidRewardId); }

void FruitWindow::AdUnlockItem() {
  // Cleared so that `spin` draws; the last reward is in `invalidRewardId` by now and is left out.
  rewardId = RouletteRules::kNoWeapon;
  isForced = false;
  spin();
}

void FruitWindow::spin() {
  for (const Ref<engine::Button>& button : {uis.Btn, uis.adBtn}) {
    button->SetVisible(false);
    button->SetTouchable(false);
  }
  uis.spinBtn->SetTouchable(false);
  uis.showModelCtr->SetPage("picture");

  isStop = false;
  stepsLeft.reset();
  SetSelectItem(curIndex);
  if (rewardId <= 0) Draw();
  spinTimer = Tween().Delay(*this, Random().Range(kShortestRace, spinDuration), [this] { stop(); });
  const auto step = [this] { return FastStep(); };
  TweenExt::LoopCall(*this, *uis.fruitGroup.root, interval, step, /*firstCall=*/true);
}

void FruitWindow::stop() {
  isStop = true;
  Tween().Disarm(spinTimer);
}

bool FruitWindow::FastStep() {
  Step();
  if (!isStop) return true;
  // Counted once, on the first step after the flag, from the cell just lit; later steps count
  // down. 0 means slowing down at once.
  stepsLeft = stepsLeft ? *stepsLeft - 1 : RouletteRules::LandingCount(cellWeapons, curIndex, rewardId);
  if (*stepsLeft > 0) return true;
  slowDownToId();
  return false;
}

void FruitWindow::slowDownToId() {
  const auto tick = [this, wait = interval, waited = 0.0F, steps = RouletteRules::slowDonwCount]() mutable {
    // The loop ticks at a fixed 0.05 seconds, so longer waits are made by letting ticks pass.
    // `wait` grows by `kSlowing` after each step, up to 1 second; the first tick steps at once.
    waited += interval;
    if (waited < wait) return true;
    waited = 0;
    wait = std::min(kLongestWait, wait + kSlowing);
    Step();
    if (--steps > 0) return true;
    OnSpinEnd();
    return false;
  };
  TweenExt::LoopCall(*this, *this, interval, tick, /*firstCall=*/true);
}

void FruitWindow::Step() {
  SetSelectItem((curIndex + 1) % static_cast<int>(cellWeapons.size()));
  Service<engine::Audio>().Play("Audio/roulette_tick");
}

void FruitWindow::SetSelectItem(int index) {
  // Off before on, so that choosing the cell already lit leaves it lit.
  Light(curIndex, false);
  curIndex = index;
  Light(curIndex, true);
  const std::string silhouette = "jianying_" + cellWeapons[index]->m_icon;
  uis.iconLoader->SetIcon(UIManager::GetItemUrl(WinResConfig::FruitWindow.package, silhouette));
}

void FruitWindow::Light(int index, bool isOn) const {
  const int page = isOn ? 1 : 0;
  uis.fruitGroup.items[index].selectCtr->SetPage(page);
  uis.lightGroup.items[index].selectCtr->SetPage(page);

  // The corner lamps follow those of the cells, starting with the corner at the end of the first side.
  const int cellCount = static_cast<int>(cellWeapons.size());
  // Needs at least 4 cells, or the remainder below divides by zero.
  const int side = cellCount / kCornerCount;
  if (index % side != 0) return;
  // With 12 cells a side is 3: cell 3 switches lamp 12, the first corner, and cell 0 switches lamp
  // 15, the last.
  uis.lightGroup.items[cellCount + (index / side + kCornerCount - 1) % kCornerCount].selectCtr->SetPage(page);
}

void FruitWindow::OnSpinEnd() {
  for (const Ref<engine::Button>& button : {uis.Btn, uis.adBtn}) {
    button->SetTouchable(true);
    UIAnimTool::DelayScaleFadeShow(button, 0);
  }
  // Leaves this weapon out of the next draw, also after reopening, since `OnShown` does not clear
  // it.
  invalidRewardId = rewardId;
  uis.showModelCtr->SetPage("model");
  ShowModel();
  Service<engine::Audio>().Play("Audio/reward");
  LogError("selectitem:{} data:{} rewardId:{}", curIndex, cellWeapons[curIndex]->m_t_id, rewardId);
}

void FruitWindow::ShowModel() const {
  const GameDataManager& tables = GameDataManager::Instance();
  const t_weaponBean* weapon = tables.t_weaponContainer.GetBean(rewardId);
  if (!weapon) return;
  const t_languageBean* title = tables.t_languageContainer.GetBean(weapon->m_name);
  uis.root->At("nameTxt").SetText(title ? std::string_view(title->m_en) : "");
  Node* model = UIManager::ShowEft("UIWeapon/" + weapon->m_model, uis.iconGraph, /*isModel=*/true, /*isCache=*/false,
                                   kModelScale);
  if (LoopRotateLocal* turning = model ? model->Get<LoopRotateLocal>() : nullptr) turning->speed = kModelSpin;
}

}  // namespace game
