#pragma once

#include "ui/BaseWindow.h"
#include "ui/bindings/BattleBindings.h"

namespace game {

struct t_weaponBean;

/// The result of a level: its statistics and the progress towards the next weapon. A failure hands over to `LosePanel`.
class GameEndWindow final : public BaseWindow {
 public:
  // Messages.
  static constexpr int kShowWin = 0;
  static constexpr int kShowFailure = 1;
  static constexpr int kRefreshCoins = 10;

  GameEndWindow() : BaseWindow(WinResConfig::GameEndWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

  /// A win that skips the chest room when it earns a weapon, and offers to keep a weapon that was on trial.
  void ShowWinWithOffers();
  void Restart();
  static void Resume();

  /// The first weapon of the table that unlocks at `level` or later, or null.
  static const t_weaponBean* FirstWeaponFrom(int level);

 private:
  void OnInit() override;
  void OnShown() override { isHaveShowFruit = false; }
  void OnHide() override;

  void ShowWin();
  void ShowFailure();
  void ShowResult(const Handler<>& onBarFull);
  void RefreshCoins() const;
  void ShowUnlockWeapon(int finishedLevel, const Handler<>& onBarFull);
  void OpenWeaponOffer();
  bool IsRouletteDue() const;

  void NextGame();
  void GoldFailNextGame();

  UIExport_GameEndWindowByName uis;
  bool isHaveShowFruit = false;  ///< A weapon was earned, so its offer takes the place of the roulette.
};

}  // namespace game
