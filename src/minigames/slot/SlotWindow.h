#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/WallClock.h"
#include "minigames/slot/SlotRules.h"
#include "minigames/slot/SlotTableComp.h"
#include "ui/BaseWindow.h"
#include "ui/bindings/SlotBindings.h"

namespace game {

/// The slot machine: three reels that spin for green coins, or five times in a row for a video.
/// A win is paid when its coins have flown to the balance, or earlier if the window goes or the game quits.
class SlotWindow final : public BaseWindow {
 public:
  static constexpr int kRefreshBalance = 1;
  static constexpr int kRefreshFreeSpins = 2;

  SlotWindow();

  void HandleMessage(int msgId, const Payload& para) override;

  void CoinSpin();
  void AdSpin();
  void StopSpin();

  /// Where flying coins end.
  enum class FlyTarget { Balance, Corner };

  /// A win's worth of coins bursts from a point of the window. When the last lands, the spin pays and ends.
  void FlyMultGold(Vec2 from, const PackageComNamePair& picture = WinResConfig::GoldItem,
                   FlyTarget target = FlyTarget::Balance);

  /// For checking a layout: the reels jump on by their whole length, or by a row.
  void TestMove();
  void TestMove1() { table->ScrollRows(1); }

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;
  void OnQuit();

  void SetSlotGroup(int groupId);
  void BindButtons();
  void ShowPrizes() const;
  void RefreshBalance() const;
  void RefreshFreeSpins() const;
  void RefreshButtons() const;
  void RefreshSeriesCount() const;
  void UpdateCountdown();

  void Spin();
  void FillResultCell(int reel, SlotItemComp& cell, int dataIndex) const;
  void OnSlotEnd();
  void FlyGold(Vec2 from, int count, const PackageComNamePair& picture, FlyTarget target);
  void Fly(const Ref<Widget>& coin, Vec2 from, FlyTarget target);
  Vec2 PointOf(FlyTarget target) const;
  void OnCoinLanded();
  void HandleSlotOnRealEnd();

  UIExport_SlotWindowByName uis;
  SlotRules rules;
  std::optional<SlotTableComp> table;
  std::vector<const t_slotIconBean*> symbols;
  bool isSpinning = false;  ///< From a spin's start until its prize is paid.
  int curFlyCount = 0;      ///< Coins of the present flight that have landed.
  engine::VoiceId whirr = engine::kNoVoice;
  engine::DateTime endTime;  ///< The next midnight.
  TweenId countdown = kNoTween;
};

}  // namespace game
