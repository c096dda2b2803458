#include "driver/Arena.h"

#include <fmt/core.h>

#include "driver/Driver.h"
#include "gameplay/level/PushGameCtr.h"

namespace game {
namespace {

constexpr std::string_view kZone = R"({{
  "base": "Kit/zone",
  "params": {{"start": [0, 0, -8], "end": [0, 0, 8], "groups": ["staticEnemyNode/crowd"]}},
  "children": [{{"name": "ground", "children": {}}},
               {{"name": "staticEnemyNode", "children": [{{"name": "crowd", "children": {}}}]}}]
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
