#include "driver/Arena.h"

#include <fmt/core.h>

#include "driver/Driver.h"
#include "gameplay/level/PushGameCtr.h"

namespace game {
namespace {

constexpr std::string_view kZone = R"({{
  "components": {{"NavSurface": {{}}, "NavMono": {{}}, "EnemyNodeGenerator": {{"enemyGroupList": ["staticEnemyNode/crowd"]}}}},
  "children": [
    {{"name": "start", "position": [0, 0, -8]}},
    {{"name": "end", "position": [0, 0, 8]}},
    {{"name": "ground", "children": {}}},
    {{"name": "enemyNode"}},
    {{"name": "staticEnemyNode", "children": [{{"name": "crowd", "children": {}}}]}},
    {{"name": "adornRoot"}}
  ]
}})";

std::string FirstZoneName(engine::Options options) {
  options.home.clear();
  Driver driver(options);
  driver.WaitUntil([] { return PushGameCtr::Singleton().levelItem.has_value(); }, 5);
  return PushGameCtr::Singleton().GetCurZoneName(0);
}

}  // namespace

std::shared_ptr<engine::MemorySource> MakeArena(const engine::Options& options, std::string_view pieces,
                                                std::string_view spawnNodes) {
  auto content = std::make_shared<engine::MemorySource>();
  content->files["Models/level/" + FirstZoneName(options) + ".json"] = fmt::format(kZone, pieces, spawnNodes);
  return content;
}

}  // namespace game
