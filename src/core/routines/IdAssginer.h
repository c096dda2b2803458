#pragma once

#include <cstdint>

/// Hands out 64-bit ids: the type in the top 8 bits, and below them a count that each type keeps for itself.
namespace game::IdAssginer {

enum class IdType : std::uint8_t { CoroutineId = 1, ActorId, AsyncHttpId, PropsId, Audio, WWW, CoolDown };

constexpr std::int64_t Default_ID_Begin = 100;

std::int64_t getId(IdType type);

}  // namespace game::IdAssginer
