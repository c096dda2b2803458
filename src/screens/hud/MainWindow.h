#pragma once

#include "core/startup/DebugComp.h"
#include "data/progress/BuffList.h"
#include "ui/BaseWindow.h"
#include "ui/bindings/MainBindings.h"

namespace game {

/// The heads-up display: the level strip, the counters, the combo, the buffs, and the touch area that starts play.
/// It is always open, and the rest of the game drives it by messages.
class MainWindow final : public BaseWindow {
 public:
  // Messages. Those with a payload take an `int`.
  static constexpr int kShowPreparePage = 0;
  static constexpr int kShowBattlePage = 1;
  static constexpr int kShowEndPage = 3;
  static constexpr int kShowCombo = 10;          ///< The run's combo count.
  static constexpr int kSetCoins = 12;           ///< The coin total.
  static constexpr int kRefreshLevelStrip = 13;  ///< For the level being played, rather than the saved one.
  static constexpr int kShowJoystick = 14;       ///< 1 shows it, anything else hides it.
  static constexpr int kCoinLanded = 23;
  static constexpr int kRefreshGreenCoins = 24;
  static constexpr int kRefreshMiniGameButtons = 25;
  static constexpr int kRollBuffOffer = 27;
  static constexpr int kRefresh = 100;
  static constexpr int kRefreshCoins = 1001;

  // Pages of "pageCtr".
  static constexpr int kPreparePage = 0;
  static constexpr int kBattlePage = 1;
  static constexpr int kEndPage = 3;  ///< Also behind the shop.

  MainWindow() : BaseWindow(WinResConfig::MainWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

 private:
  void OnInit() override;
  void OnShown() override { RefreshUI(); }

  void InitButtons();
  void InitDebugPanel();
  void PlaceLogo() const;
  void RequestStart();
  void OpenShop();
  void OpenSettings();
  void OpenSlotWindow();
  void OpenRoulette();

  void SetPage(int page);
  void ShowPreparePage();
  void ShowBattlePage();
  void RefreshUI();
  void RefreshCoin();
  void RefreshGreenCoin();
  void DoGoldTxtAnim();
  void UpdateSlotBtn();
  void UpdateFruitBtn();
  void YieldSlotsToWindows();
  void SetCurLevel(int curLevel);

  void ShowCombo(int count);
  void UpdateCombo(float secondsLeft);
  void HideCombo();

  // In MainWindowBuffs.cpp.
  void InitBuff();
  void RollBuffOffer();
  void ShowBuff(BuffType type);
  void AcceptBuff();
  void HideBuff();
  void UpdateBuffList();
  void onBuffRender(int index, Widget& item);

  UIExport_MainWindowByName uis;
  DebugComp debugComp;
  double startTime = 0;      ///< When the settings button was last pressed.
  bool isStart = false;      ///< Play started less than a second ago.
  TweenId timer = kNoTween;  ///< The combo's countdown.
  TweenId buffTimer = kNoTween;
  BuffType curBuffType = BuffType::speedup;  ///< The one on offer.
};

}  // namespace game
