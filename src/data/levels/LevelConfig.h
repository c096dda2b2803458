#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/levels/LevelBean.h"

namespace game {

struct t_zoneBean;

/// Turns level numbers into levels: the hand-made ones of the level table, and generated ones without end.
class LevelConfig final : public SingletonTemplate<LevelConfig> {
 public:
  /// Every this many levels, a generated one is a gold level.
  static constexpr int kGoldLevelInterval = 5;
  /// The highest level that a save may name: sub-levels are keyed by level x 10000, in an int.
  static constexpr int kMaxLevel = 200'000;

  /// Call once the tables are loaded.
  void InitConfig();

  /// None for a negative level. A generated level is drawn anew by every call, so keep the one you play.
  std::optional<LevelBean> getLevel(int level);
  /// The level if it is hand-made, or none. Unlike `getLevel`, it draws nothing.
  std::optional<LevelBean> HandMadeLevel(int level) const;

  /// The zone of a sub-level; empty without a level.
  static std::string getSmallLevel(const std::optional<LevelBean>& bean, int index);
  static int GetSmallLevelCount(const std::optional<LevelBean>& bean);

 private:
  /// A zone's weight falls when it is drawn and rises when it is passed over, which keeps the levels varied.
  struct ZoneBean {
    const t_zoneBean* row;
    std::int64_t weight;
  };

  LevelBean CreateRandomLevel(int level);
  std::optional<LevelBean> CreateGoldRandomLevel(int level) const;
  const LevelBean* GetSameTypeBean(int type) const;
  std::string GetRandomZone(int hard, const std::vector<std::string>& exclude);
  void CheckIsLessAndReset(int hard);

  bool isInitialised = false;
  std::vector<LevelBean> configList;
  std::vector<ZoneBean> zoneList;
};

}  // namespace game
