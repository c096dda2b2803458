/*
 * Keeps a short list of tags, searched from the front by id, so the first of two tags with the
 * same id wins.
 */
#include "gameplay/pickups/DataComponent.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace game {

namespace {
const engine::ComponentClass<DataComponent> kClass("DataComponent");
}

void DataComponent::DeclareFields(Fields& fields) { fields.Add("datas", datas); }

int DataComponent::GetIntData(int id) const {
  const auto found = std::ranges::find(datas, id, &Data::id);
  // A stored -1 looks the same as a missing tag.
  return found == datas.end() ? -1 : found->value1;
}

double DataComponent::GetFloatData(int id) const {
  const auto found = std::ranges::find(datas, id, &Data::id);
  return found == datas.end() ? -1 : found->value2;
}

DataComponent::Data& DataComponent::FindOrAdd(int id) {
  const auto found = std::ranges::find(datas, id, &Data::id);
  if (found != datas.end()) return *found;
  // Growing the list may move its elements, so a reference from an earlier call must not be kept
  // across this one.
  Data& added = datas.emplace_back();
  added.id = id;
  return added;
}

}  // namespace game
