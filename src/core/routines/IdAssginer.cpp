/*
 * Builds each id from a type and that type's running count, which is kept in a shared service.
 */
#include "core/routines/IdAssginer.h"

#include <map>

#include "engine/base/Service.h"

namespace game::IdAssginer {
namespace {

constexpr int kSequenceBits = 56;

struct Sequences {
  std::map<IdType, std::int64_t> mIds;
};

}  // namespace

std::int64_t getId(IdType type) {
  std::int64_t& next = engine::Service<Sequences>().mIds.try_emplace(type, Default_ID_Begin).first->second;
  // The first id of type 1 is 2^56 + 100, the next 2^56 + 101.
  return (static_cast<std::int64_t>(type) << kSequenceBits) + next++;
}

}  // namespace game::IdAssginer
