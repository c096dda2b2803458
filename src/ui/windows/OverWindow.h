#pragma once

#include "core/PropInfo.h"
#include "ui/BaseWindow.h"
#include "ui/bindings/OverlayBindings.h"

namespace game {

/// The overlay on which coins fly to their counters. It is always open, and takes no touches.
class OverWindow final : public BaseWindow {
 public:
  // Messages. Points are in the coordinates of the UI's root.
  static constexpr int kFlyCoin = 1;       ///< `Vec2`: one coin from there.
  static constexpr int kFlyProp = 2;       ///< `PropInfo`: a coin or a green coin, whichever was picked up.
  static constexpr int kFlyCoins = 3;      ///< `Vec2`: a shower of coins.
  static constexpr int kFlyPropCoins = 4;  ///< `PropInfo`: a shower of coins, whatever was picked up.

  enum class Counter { Gold, GreenCoin };

  OverWindow() : BaseWindow(WinResConfig::OverWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

  /// Flies icons one after another. The HUD is told of each landing.
  void FlyGold(Vec2 uipos, int count, const PackageComNamePair& item = WinResConfig::GoldItem,
               Counter counter = Counter::Gold);
  void FlyMultGold(Vec2 uipos, const PackageComNamePair& item = WinResConfig::GoldItem,
                   Counter counter = Counter::Gold);

 private:
  void OnInit() override;
  void FlyProp(const PropInfo& prop);
  void FlyIcon(Vec2 uipos, const PackageComNamePair& item, Counter counter);
  void Fly(Widget& icon, Vec2 from, Vec2 to);
  Vec2 PositionOf(Counter counter) const;

  UIExport_OverWindowByName uis;
};

}  // namespace game
