/*
 * Builds in-memory content that gives every listed level zone, except those whose path ends in
 * "Bridge", the same simple layout with the caller's pieces and spawn nodes.
 */
#include "driver/Arena.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/content/Assets.h"

namespace game {
namespace {

// A format pattern: doubled braces come out single, and the two open places take JSON values,
// first the pieces and then the spawn nodes.
constexpr std::string_view kZone = R"({{
  "base": "Kit/zone",
  "params": {{"start": [0, 0, -8], "end": [0, 0, 8]}},
  "children": [{{"name": "ground", "children": {}}},
               {{"name": "staticEnemyNode", "children": [{{"name": "guards", "children": {}}}]}}]
}})";

std::vector<std::string> ZonePaths(engine::Options options) {
  // Only this copy loses its home; the caller's options keep theirs.
  options.home.clear();
  const engine::Application application(options);
  std::vector<std::string> paths = engine::BuiltIn().List("Models/level/", ".json");
  // The listed paths carry no suffix, which is why MakeArena adds ".json" again.
  std::erase_if(paths, [](const std::string& path) { return path.ends_with("Bridge"); });
  return paths;
}

}  // namespace

std::shared_ptr<engine::MemorySource> MakeArena(const engine::Options& options, std::string_view pieces,
                                                std::string_view spawnNodes) {
  auto content = std::make_shared<engine::MemorySource>();
  for (const std::string& path : ZonePaths(options)) {
    content->files[path + ".json"] = fmt::format(kZone, pieces, spawnNodes);
  }
  return content;
}

}  // namespace game
