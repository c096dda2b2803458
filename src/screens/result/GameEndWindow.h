#pragma once

#include "ui/BaseWindow.h"
#include "ui/bindings/BattleBindings.h"

namespace game {

/// The result of a level: its statistics and the progress towards the next weapon. A failure hands over to `LosePanel`.
class GameEndWindow final : public BaseWindow {
 public:
  // Messages.
  static constexpr int kShowWin = 0;
  static constexpr int kShowFailure = 1;
  static constexpr int kRefreshCoins = 10;

  GameEndWindow() : BaseWindow(WinResConfig::GameEndWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

 private:
  void OnInit() override;
  void OnShown() override { isHaveShowFruit = false; }
  void OnHide() override;

  UIExport_GameEndWindowByName uis;
  bool isHaveShowFruit = false;  ///< A weapon was earned, so its offer takes the place of the roulette.
};

}  // namespace game
