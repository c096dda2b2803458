/*
 * Keeps the running buffs as copies of catalogue entries, with an end time stamped on when they
 * start. Adding and removing change the list first and raise the event afterwards, so a listener
 * sees the new state. Expiry is not checked by the queries: a buff whose time is up still counts
 * as running until `CheckBuffIsEnd` drops it.
 */
#include "data/progress/BuffList.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/Basics.h"
#include "core/Tools.h"
#include "core/WeightedDraw.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "data/progress/ArchiveText.h"
#include "gameplay/pickups/BuffConfig.h"

namespace game {
namespace {

using Json = nlohmann::json;

void Raise(int event, BuffType type) { EventDispatcher::Singleton().DispatchEvent(event, type); }

/// Leaves `field` alone when the item lacks it.
template <class T>
void ReadNumber(const Json& item, const char* name, T& field) {
  if (!item.contains(name)) return;
  if (!item[name].is_number()) throw ArchiveText::FormatError(name);
  // By way of the text, so that a number too big for the field is an error.
  ArchiveText::Deserialize(item[name].dump(), field);
}

/// JSON numbers are doubles, and 1.4F widened is 1.399999976158142. Saves carry the float's own shortest text.
double AsWritten(float value) {
  std::array<char, 32> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  // Parsing the float's text as a double turns 1.4F into "1.4" and then into 1.4, which the JSON
  // writer prints as 1.4.
  double written = value;
  std::from_chars(text.data(), end, written);
  return written;
}

BuffItem ReadItem(const Json& saved) {
  // Members that are missing keep the defaults of `BuffItem`, so an item without a type is a
  // `speedup`.
  BuffItem item;
  int type = static_cast<int>(item.type);
  ReadNumber(saved, "value", item.value);
  ReadNumber(saved, "type", type);
  ReadNumber(saved, "time", item.time);
  ReadNumber(saved, "endTime", item.endTime);
  ReadNumber(saved, "weight", item.weight);
  item.type = static_cast<BuffType>(type);
  // The enum can hold any int, so the cast is harmless and the range is checked after it: 0 and 7
  // both throw.
  if (item.type < BuffType::bati || item.type > BuffType::infEnergy) throw ArchiveText::FormatError("type");
  return item;
}

}  // namespace

void BuffList::AddBuff(BuffType type) {
  const BuffItem* entry = BuffConfig::Singleton().GetBuff(type);
  // A second call while the buff is in the list neither extends it nor raises the event.
  if (!entry || ContainBuff(type)) return;
  items.push_back(*entry);
  items.back().endTime = engine::DateTime::Now().AddSeconds(entry->time).FileTime();
  Raise(EventID::OnAddBuff, type);
}

void BuffList::RemoveBuff(BuffType type) {
  if (std::erase_if(items, [&](const BuffItem& item) { return item.type == type; }) > 0) {
    Raise(EventID::OnRemoveBuff, type);
  }
}

void BuffList::CheckBuffIsEnd() {
  std::erase_if(items, [](const BuffItem& item) { return Tools::GetRemainTime(item.endTime) <= 0; });
}

void BuffList::DispathAllBuff() const {
  // A listener may end a buff.
  for (const BuffItem& item : std::vector(items)) Raise(EventID::OnAddBuff, item.type);
}

const BuffItem* BuffList::GetBuffItem(BuffType type) const {
  const auto found = std::ranges::find(items, type, &BuffItem::type);
  return found == items.end() ? nullptr : &*found;
}

const BuffItem* BuffList::GetRandomBuff() const {
  std::vector<const BuffItem*> candidates;
  for (const BuffItem& entry : BuffConfig::Singleton().items) {
    // The candidates point into the catalogue, not into `items`, so the result outlasts changes to
    // the running list. Its `endTime` is the catalogue's, not that of a running buff.
    if (!ContainBuff(entry.type)) candidates.push_back(&entry);
  }
  return PickByWeight(candidates, &BuffItem::weight);
}

std::string BuffList::ToJson() const {
  // The ordered type writes the members in the order given here, where `Json` would sort them by
  // name.
  auto list = nlohmann::ordered_json::array();
  for (const BuffItem& item : items) {
    list.push_back({{"value", AsWritten(item.value)},
                    {"type", item.type},
                    {"time", AsWritten(item.time)},
                    {"endTime", item.endTime},
                    {"weight", item.weight}});
  }
  return nlohmann::ordered_json{{"items", list}}.dump();
}

void BuffList::LoadJson(std::string_view json) {
  const Json root = Json::parse(json);
  if (!root.is_object()) throw ArchiveText::FormatError(json);
  if (!root.contains("items")) return;
  for (const Json& saved : root["items"]) {
    // Items before a damaged one stay in the list: if the second of three throws, the first is
    // kept and the third is not read.
    const BuffItem item = ReadItem(saved);
    // Of two saved buffs of one type the first wins, as does one that was running before the load.
    if (!ContainBuff(item.type)) items.push_back(item);
  }
}

}  // namespace game
