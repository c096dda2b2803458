#pragma once

#include <array>
#include <optional>
#include <vector>

namespace game {

struct t_slotGroupBean;
struct t_slotIconBean;

/// What the slot machine costs, draws and pays. A spin's result is fixed when it starts; the reels only show it.
class SlotRules {
 public:
  static constexpr int kGroup = 1;  ///< The machine's row of the slot group table.
  static constexpr int kReelCount = 3;
  static constexpr int kSeriesLength = 5;  ///< Spins that one video buys.
  static constexpr int kNoWin = 0;
  static constexpr int kBestReward = 3;
  static constexpr int kPayline = 1;  ///< The data index of the cell that comes to rest in the middle row.

  /// The results by rank. The third rank shares the second's.
  static constexpr int GetNoReward() { return kNoWin; }
  static constexpr int GetFirestReward() { return 1; }
  static constexpr int GetSecondReward() { return 2; }
  static constexpr int GetThirdReward() { return 2; }

  /// Reads the cost and the weights from the tables.
  SlotRules();

  /// The symbols of a slot group, in table order. Reward N is three of the symbol at position N - 1.
  static std::vector<const t_slotIconBean*> Symbols(int groupId);
  /// The green coins that a reward pays, or none if the table has no usable row for it.
  static std::optional<int> Prize(int reward);

  int PerCost() const { return perCost; }
  bool CanAffordSpin() const;
  /// Takes the cost, which goes into the pool that free spins are paid from.
  void PayForSpin() const;

  static bool HasSeriesLeft();
  void StartSeries();
  void EndSeries() { curPerFreeSpinPerCount = kNoSeries; }
  /// Spins of the running series that have yet to start.
  int SeriesSpinsLeft() const { return curPerFreeSpinPerCount > 0 ? curPerFreeSpinPerCount : 0; }

  /// Draws the result of a new spin and the symbols that show it.
  void Spin();
  bool IsWin() const { return rewardIndex > kNoWin; }
  /// The position, among the symbols, of what a stopping reel shows at a data index; none beyond the drawn cells.
  std::optional<int> SymbolAt(int reel, int dataIndex) const;
  /// Pays the last spin's prize unless that has been done.
  void PayOut();

 private:
  static constexpr int kNoSeries = -1;
  static constexpr int kResultCells = 4;

  int CalulateReward() const;
  void DrawSymbols();

  int perCost;
  const t_slotGroupBean* rewardConfig;
  int curPerFreeSpinPerCount = kNoSeries;  ///< 0 during a series' last spin, and below that in coin play.
  int rewardIndex = kNoWin;
  int noRewardFirstIndex = 1;  ///< What the first reel shows on the payline of a losing spin.
  bool isAddReward = false;
  std::array<std::array<int, kResultCells>, kReelCount> result{};
};

}  // namespace game
