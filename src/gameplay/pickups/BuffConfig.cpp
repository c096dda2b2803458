/*
 * Reads the catalogue of buffs from the scene's data and finds entries in it by type. The
 * component registers itself when it starts, and an earlier caller makes `Singleton` search the
 * scene instead.
 */
#include "gameplay/pickups/BuffConfig.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {
const engine::ComponentClass<BuffConfig> kClass("BuffConfig");
}

constexpr auto EnumNames(BuffType /*tag*/) {
  using enum BuffType;
  return std::to_array<engine::EnumName<BuffType>>(
      {{"bati", bati}, {"speedup", speedup}, {"zoomIn", zoomIn}, {"infEnergy", infEnergy}});
}

BuffConfig& BuffConfig::Singleton() {
  if (!mSingleton) mSingleton = engine::TheScene().FindComponent<BuffConfig>();
  return *mSingleton;
}

void BuffConfig::DeclareFields(Fields& fields) {
  fields.Add("BuffStartLevel", BuffStartLevel);
  fields.Add("ShowBuffWeight", ShowBuffWeight);
  // Without "items" no entry is added, and `GetBuff` has nothing new to find.
  const std::optional<engine::Content> catalogue = fields.Take("items");
  if (!catalogue) return;
  for (const engine::Content& entry : catalogue->Items()) {
    // The entry is already in the list while it is filled in; the reference holds because the list
    // does not grow again until the next round.
    BuffItem& item = items.emplace_back();
    Fields itemFields(entry);
    itemFields.Require("type", item.type);
    itemFields.Add("value", item.value);
    itemFields.Add("time", item.time);
    itemFields.Add("weight", item.weight);
    itemFields.Finish();
  }
}

const BuffItem* BuffConfig::GetBuff(BuffType type) const {
  const auto found = std::ranges::find(items, type, &BuffItem::type);
  // Points into `items`, so it is good only until that list changes.
  return found == items.end() ? nullptr : &*found;
}

}  // namespace game
