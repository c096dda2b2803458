#pragma once

#include <memory>
#include <string_view>

#include "engine/content/ContentSource.h"
#include "engine/host/Options.h"

namespace game {

/// Content that puts a zone of one's own in the place of every other, for measuring and testing the real game in
/// known surroundings. The zone's joints lie 16 apart along z, either side of its origin.
///
/// `pieces` and `spawnNodes` are JSON lists of nodes: its floors, walls and traps, and where its enemies stand.
/// No game may be running, because this starts the engine to list the zones.
std::shared_ptr<engine::MemorySource> MakeArena(const engine::Options& options, std::string_view pieces,
                                                std::string_view spawnNodes);

}  // namespace game
