/*
 * Answers a level number with a level: the hand-made list comes first, then a gold level at
 * multiples of `kGoldLevelInterval`, then three zones drawn by weight. `InitConfig` must have run,
 * since `getLevel` gives none until then. The draws change the weights in `zoneList`, so a
 * generated level depends on those drawn before it. Gold levels leave the weights alone and follow
 * from the number, the green coins and the tables.
 */
#include "data/levels/LevelConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/Basics.h"
#include "core/TextParsing.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"

namespace game {
namespace {

using Pattern = std::array<int, 3>;

/// The hardness of each zone. Generated levels take these in turn.
constexpr std::array<Pattern, 6> randomLevel{{{1, 1, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 3}, {1, 1, 1}, {1, 2, 1}}};
constexpr int kPassedOverGain = 5;
// A zone of weight 20 that is picked falls to -10, and stays out of the draw until its hardness is
// reset.
constexpr int kPickedLoss = 30;

LevelBean LoadWithConfig(const t_levelBean& row) {
  return {row.m_t_id,   row.m_type,   row.m_name,    row.m_reward,     row.m_small1,
          row.m_small2, row.m_small3, row.m_tipIcon, row.m_groundModel};
}

/// The list of gold zones that suits the player's green coins, or null.
const t_anythingBean* GetGreenCoinBean() {
  const GameData& progress = GameData::Singleton();
  // With the limit at 80, 79 coins look for the row of value 1, and 80 coins for the row of value
  // 0.
  const float flag = progress.GreenCoin() < progress.levelMaxGreenCoin ? 1 : 0;
  for (const int id : {ConfigID::GoldZonesA, ConfigID::GoldZonesB}) {
    const t_anythingBean* row = GameData::GetConfigBean(id);
    if (row && std::nearbyint(row->m_value) == flag) return row;
  }
  return nullptr;
}

}  // namespace

void LevelConfig::InitConfig() {
  const GameDataManager& tables = GameDataManager::Instance();
  for (const t_levelBean& row : tables.t_levelContainer.list) configList.push_back(LoadWithConfig(row));
  // The row is kept by pointer, so the zone table must stay in place. Its `m_weight` is what a
  // reset returns to.
  for (const t_zoneBean& row : tables.t_zoneContainer.list) zoneList.push_back({&row, row.m_weight});
  isInitialised = true;
}

std::optional<LevelBean> LevelConfig::getLevel(int level) {
  if (level < 0 || !isInitialised) return std::nullopt;
  if (std::optional<LevelBean> handMade = HandMadeLevel(level)) return handMade;
  if (level % kGoldLevelInterval == 0) {
    if (std::optional<LevelBean> gold = CreateGoldRandomLevel(level)) return gold;
    LogError("The constants table lists no zones for the gold level {}", level);
  }
  return CreateRandomLevel(level);
}

std::optional<LevelBean> LevelConfig::HandMadeLevel(int level) const {
  const auto found = std::ranges::find(configList, level, &LevelBean::t_id);
  return found == configList.end() ? std::nullopt : std::optional(*found);
}

std::string LevelConfig::getSmallLevel(const std::optional<LevelBean>& bean, int index) {
  if (!bean) return {};
  if (index == 0) return bean->small1;
  return index == 1 ? bean->small2 : bean->small3;
}

int LevelConfig::GetSmallLevelCount(const std::optional<LevelBean>& bean) {
  if (!bean || IsNone(bean->small1)) return 0;
  if (IsNone(bean->small2)) return 1;
  return IsNone(bean->small3) ? 2 : 3;
}

LevelBean LevelConfig::CreateRandomLevel(int level) {
  // With 20 hand-made levels, level 21 has turn 1 and takes the first pattern; level 26 has turn 0
  // and takes the last. A negative turn, from a gap in the list, takes the last too.
  const int turn = (level - static_cast<int>(configList.size())) % static_cast<int>(randomLevel.size());
  const Pattern& pattern = turn > 0 ? randomLevel[static_cast<std::size_t>(turn - 1)] : randomLevel.back();
  std::vector<std::string> preList;
  for (const int hard : pattern) preList.push_back(GetRandomZone(hard, preList));
  return {.t_id = level, .small1 = preList[0], .small2 = preList[1], .small3 = preList[2]};
}

std::optional<LevelBean> LevelConfig::CreateGoldRandomLevel(int level) const {
  const t_anythingBean* row = GetGreenCoinBean();
  if (!row || row->m_text.empty()) return std::nullopt;

  const std::vector<std::string_view> zones = Split(row->m_text, ',');
  LevelBean bean{.t_id = level, .type = LevelBean::kGoldType};
  // Goes round the list without chance: level 35 with three zones gives 7 % 3 = 1, the second
  // zone.
  bean.small1 = zones[static_cast<std::size_t>(level / kGoldLevelInterval) % zones.size()];
  if (const LevelBean* handMade = GetSameTypeBean(bean.type)) bean.tipIcon = handMade->tipIcon;
  return bean;
}

const LevelBean* LevelConfig::GetSameTypeBean(int type) const {
  const auto found = std::ranges::find(configList, type, &LevelBean::type);
  return found == configList.end() ? nullptr : &*found;
}

std::string LevelConfig::GetRandomZone(int hard, const std::vector<std::string>& exclude) {
  CheckIsLessAndReset(hard);
  const auto isCandidate = [&](const ZoneBean& zone) {
    return zone.row->m_hard == hard && zone.weight > 0 && std::ranges::count(exclude, zone.row->m_name) == 0;
  };
  std::int64_t sum = 0;
  for (const ZoneBean& zone : zoneList) sum += isCandidate(zone) ? zone.weight : 0;

  // With weights 10 and 20 and a draw of 15, the first zone leaves 5 and rises to 15. The second
  // takes the draw to -15, is picked, and falls to -10.
  std::int64_t draw = Random().Range(0, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
  for (ZoneBean& zone : zoneList) {
    if (!isCandidate(zone)) continue;
    draw -= zone.weight;
    if (draw <= 0) {
      zone.weight -= kPickedLoss;
      return zone.row->m_name;
    }
    zone.weight += kPassedOverGain;
  }
  // Reached when no zone qualifies, as when `exclude` names the last ones with weight left. This
  // pick ignores hardness, weight and `exclude`.
  return zoneList.empty() ? "" : Random().Pick(zoneList).row->m_name;
}

// Must run before the candidates are summed: a hardness whose weights are all used up gets the
// table's weights back.
void LevelConfig::CheckIsLessAndReset(int hard) {
  const auto canBeDrawn = [hard](const ZoneBean& zone) { return zone.row->m_hard == hard && zone.weight > 0; };
  if (std::ranges::any_of(zoneList, canBeDrawn)) return;
  for (ZoneBean& zone : zoneList) {
    if (zone.row->m_hard == hard) zone.weight = zone.row->m_weight;
  }
}

}  // namespace game
