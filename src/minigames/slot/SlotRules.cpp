/*
 * Decides a spin's outcome before the reels move and settles it in green coins. PayForSpin or
 * StartSeries opens the way; Spin then draws the reward and lays out symbols to match, SymbolAt
 * hands them to the stopping reels, and PayOut credits the prize once. The balance and the free
 * spin pool live in GameData, while the series counter tells a free spin from a paid one.
 */
#include "minigames/slot/SlotRules.h"

#include <algorithm>
#include <utility>

#include "core/Basics.h"
#include "core/DebugTool.h"
#include "core/TextParsing.h"
#include "core/WeightedDraw.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"

namespace game {
namespace {

constexpr int kSymbolCount = 4;
constexpr int kLastTestReward = 4;
/// The room, in green coins, that rewards 1, 2 and 3 need.
constexpr std::array kRoomNeeded{1, 5, 10};

int RandomSymbol() { return Random().Range(0, kSymbolCount); }

int RandomSymbolOtherThan(int taken) {
  const int symbol = RandomSymbol();
  // A clash takes the next position, or the one before at the end: with 1 taken, a drawn 1 becomes
  // 2; with 3 taken, a drawn 3 becomes 2.
  if (symbol != taken) return symbol;
  return symbol + 1 < kSymbolCount ? symbol + 1 : symbol - 1;
}

/// The result that the tuning forces, which holds for one spin.
std::optional<int> TakeTestReward() {
  int& forced = DebugTool::Singleton->testRewardId;
  if (forced < 0 || forced > kLastTestReward) return std::nullopt;
  return std::exchange(forced, DebugTool::kNoTestReward);
}

}  // namespace

SlotRules::SlotRules()
    : perCost(static_cast<int>(GameData::GetConfig(ConfigID::SlotSpinCost, 0))),
      rewardConfig(GameDataManager::Instance().t_slotGroupContainer.GetBean(kGroup)) {}

std::vector<const t_slotIconBean*> SlotRules::Symbols(int groupId) {
  const GameDataManager& tables = GameDataManager::Instance();
  const t_slotGroupBean* group = tables.t_slotGroupContainer.GetBean(groupId);
  std::vector<const t_slotIconBean*> symbols;
  if (!group) return symbols;
  for (const t_slotIconBean& symbol : tables.t_slotIconContainer.list) {
    // Walking the symbol table, and not the group's list, gives table order and takes a symbol
    // once even if the group lists it twice.
    if (std::ranges::count(group->m_iconList, symbol.m_t_id) > 0) symbols.push_back(&symbol);
  }
  return symbols;
}

std::optional<int> SlotRules::Prize(int reward) {
  const t_slotRewardBean* row = GameDataManager::Instance().t_slotRewardContainer.GetBean(reward);
  if (!row || row->m_reward.count.empty()) return std::nullopt;
  return ParseNumber<int>(row->m_reward.count.front());
}

bool SlotRules::CanAffordSpin() const { return GameData::Singleton().GreenCoin() >= perCost; }

void SlotRules::PayForSpin() const {
  GameData& data = GameData::Singleton();
  data.SetGreenCoin(data.GreenCoin() - perCost);
  data.freeSpinCoinPool += perCost;
}

bool SlotRules::HasSeriesLeft() { return GameData::Singleton().RemainFreeSpinCount() > 0; }

void SlotRules::StartSeries() {
  curPerFreeSpinPerCount = kSeriesLength;
  GameData& data = GameData::Singleton();
  data.SetRemainFreeSpinCount(data.RemainFreeSpinCount() - 1);
}

void SlotRules::Spin() {
  // A series goes from 5 down to 0 through this line, so 0 or more marks a free spin in
  // CalulateReward; a coin spin takes the counter below 0.
  --curPerFreeSpinPerCount;
  const std::optional<int> forced = TakeTestReward();
  rewardIndex = forced ? *forced : CalulateReward();
  isAddReward = false;
  DrawSymbols();
  LogError("奖励 id：{} norewardIndex: {}", rewardIndex, noRewardFirstIndex);
}

int SlotRules::CalulateReward() const {
  if (!rewardConfig) return kNoWin;
  const GameData& data = GameData::Singleton();
  int room = static_cast<int>(GameData::GetConfig(ConfigID::SlotGreenCoinCeiling, 0)) - data.GreenCoin();
  if (curPerFreeSpinPerCount >= 0) room = std::min(room, data.freeSpinCoinPool);

  // The needs rise, so their count is the highest reward that fits. A room of 7 meets 1 and 5, and
  // the draw uses the first three weights, for results 0 to 2; a room below 1 leaves only the
  // loss.
  const auto wins = std::ranges::count_if(kRoomNeeded, [room](int needed) { return room >= needed; });
  const std::span<const int> weights = rewardConfig->m_weight;
  return DrawByWeight(weights.first(std::min(weights.size(), static_cast<std::size_t>(wins) + 1)));
}

void SlotRules::DrawSymbols() {
  for (auto& reel : result) std::ranges::generate(reel, RandomSymbol);
  noRewardFirstIndex = RandomSymbol();
  for (auto& reel : result) {
    if (IsWin()) {
      reel[kPayline] = rewardIndex - 1;
    } else {
      // The other reels differ from the first, so a losing payline never shows three alike.
      reel[kPayline] = &reel == &result.front() ? noRewardFirstIndex : RandomSymbolOtherThan(noRewardFirstIndex);
    }
  }
}

std::optional<int> SlotRules::SymbolAt(int reel, int dataIndex) const {
  if (reel < 0 || reel >= kReelCount || dataIndex < 0 || dataIndex >= kResultCells) return std::nullopt;
  return result[reel][dataIndex];
}

void SlotRules::PayOut() {
  // The flag is raised before the prize is looked up, so a repeated call neither pays nor logs
  // again.
  if (!IsWin() || std::exchange(isAddReward, true)) return;
  const std::optional<int> prize = Prize(rewardIndex);
  if (!prize) {
    LogError("The slot machine has no reward {} to pay", rewardIndex);
    return;
  }
  GameData& data = GameData::Singleton();
  data.SetGreenCoin(data.GreenCoin() + *prize);
  data.freeSpinCoinPool -= *prize;
  LogError("slot 获得绿币：{}", *prize);
}

}  // namespace game
