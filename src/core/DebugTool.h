#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/Basics.h"

namespace game {

/// Tuning values and test switches. The scene overrides these defaults, and the "tuning" setting overrides the scene.
class DebugTool final : public Component {
 public:
  static constexpr int kNoTestReward = -1;

  static inline Ref<DebugTool> Singleton;  ///< Set on waking.

  void DeclareFields(Fields& fields) override;

  int StartingWeapon() const { return std::max(1, weaponId); }
  /// The page of the HUD's slot machine button.
  int slotBtnType() const { return 1; }
  /// The built-in text "BuildPara/<key>.txt".
  static std::optional<std::string> GetBuildPara(std::string_view key);
  /// Whether a switch holds true or a positive double. None does while `IsDebug` is on.
  bool Do(const std::any& value) const;

  /// On: weapons are offered one by one after a win. Off: they unlock by level, and the roulette picks among them.
  bool UseOldUnlockWeapon = true;
  bool IsDebug = true;               ///< Holding the settings button opens the debug panel.
  bool IsUnlockAllWeapon = false;    ///< Only with `IsDebug`.
  int testRewardId = kNoTestReward;  ///< 0 to 4 forces the slot machine's next result.

  // What a new player starts with.
  int Diamond = 900000;  ///< Coins.
  int weaponId = 2;
  int skinId = 2;
  int motionId = 1;

  int golfFlyCount = 10;  ///< Coins in a shower that flies to the counter.
  int maxEnemyCount = 200;
  float fallDownSpeed = 5;  ///< Of an enemy that has lost the ground.

  // How fast characters turn: numbers as text, or empty for these defaults.
  std::string turnMin = "5";
  std::string turnMax = "50";
  std::string turnAccelerate = "7";

 private:
  void OnWake() override;
};

}  // namespace game
