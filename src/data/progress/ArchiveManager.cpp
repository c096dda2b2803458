/*
 * Keeps the save as a map of texts and moves it to and from one JSON document in the preferences.
 * `Load` repeats `Read`, which calls `parseData`, putting the backup in place after a document
 * that fails as a whole. Damaged entries alone do not cause that: the good ones stay, and the
 * damage is copied and logged.
 */
#include "data/progress/ArchiveManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/Basics.h"
#include "engine/base/WallClock.h"
#include "engine/host/Preferences.h"

namespace game {
namespace {

using Json = nlohmann::json;  // It sorts members by name, which is also the document's order.

std::string DocumentKey(std::string_view userId) { return fmt::format("{}_allcfg_raw", userId); }

// `contains` has to come first: it is false for anything but an object, and on a const `Json` the
// `[]` of a missing member is undefined.
bool HasText(const Json& entry, const char* member) { return entry.contains(member) && entry[member].is_string(); }

/// A document that could be read, but not all of its entries.
class DamagedEntries : public std::runtime_error {
 public:
  DamagedEntries() : std::runtime_error("an entry is no pair of texts") {}
};

std::string KeptAs(const std::optional<std::string>& copy) {
  return copy ? fmt::format("; a copy is kept as {}", *copy) : "";
}

}  // namespace

std::string ArchiveManager::Get(const std::string& key, std::string_view defaultValue) const {
  return valuesMap.Get(key, std::string(defaultValue));
}

void ArchiveManager::Set(std::string key, std::string value) { valuesMap.Set(std::move(key), std::move(value)); }

void ArchiveManager::Save(std::string_view userId) {
  // Set before the list is built, so that the stamp is part of the document it dates.
  Set(kSaveTimeKey, std::to_string(std::llrint(engine::DateTime::Now().UnixSeconds())));
  Json list = Json::array();
  for (const auto& [key, value] : valuesMap) list.push_back({{"key", key}, {"value", value}});
  engine::Prefs().SetText(DocumentKey(userId), Json{{"list", list}}.dump());
  engine::Prefs().Flush();
}

void ArchiveManager::Load(std::string_view userId) {
  const std::string key = DocumentKey(userId);
  engine::Preferences& store = engine::Prefs();
  isDamageKept = false;
  // The backup's document may be damaged as well, and then there is nothing more to fall back on.
  for (std::optional<std::string> problem = Read(key); problem; problem = Read(key)) {
    damagedCopy = store.KeepDamaged();
    const bool isRestored = store.Restore(key);
    LogError("The save is damaged ({}){}; {}", *problem, KeptAs(damagedCopy),
             isRestored ? "the save before it is loaded" : "the game starts afresh");
    // Without a backup to restore, `valuesMap` stays as it was before the call, since a failed
    // read changes nothing.
    if (!isRestored) return;
  }
}

std::optional<std::string> ArchiveManager::Read(const std::string& key) {
  const engine::Preferences& store = engine::Prefs();
  // Nothing removes the document, so one that the save before had has been lost.
  if (!store.Has(key)) return store.Backup().Has(key) ? std::optional<std::string>("it is missing") : std::nullopt;
  try {
    if (!parseData(store.GetText(key))) return "it is empty, or not a text";
  } catch (const DamagedEntries& error) {
    SetAsideDamaged(error.what());
  } catch (const std::exception& error) {
    return error.what();
  }
  return std::nullopt;
}

void ArchiveManager::SetAsideDamaged(std::string_view problem) {
  ArchiveManager& archive = Singleton();
  // The flag makes one copy do for all the damage found after a load; later calls log the same
  // copy's name. `Load` clears it but does not set it, so damaged entries in a restored backup
  // still get their own copy.
  if (!std::exchange(archive.isDamageKept, true)) archive.damagedCopy = engine::Prefs().KeepDamaged();
  LogError("The save is damaged ({}){}", problem, KeptAs(archive.damagedCopy));
}

std::string ArchiveManager::PreviousEntry(std::string_view userId, const std::string& key) {
  // A separate object, so that reading the backup leaves the current values alone.
  ArchiveManager previous;
  try {
    previous.parseData(engine::Prefs().Backup().GetText(DocumentKey(userId)));
  } catch (const std::exception&) {
    // What could be read is there.
  }
  return previous.Get(key);
}

bool ArchiveManager::parseData(std::string_view document) {
  if (document.empty()) return false;
  const Json root = Json::parse(document);
  const Json& list = root.at("list");
  if (!list.is_array()) throw std::runtime_error("\"list\" is no list");

  OrderedMap<std::string, std::string> read;
  bool isWhole = true;
  for (const Json& entry : list) {
    if (HasText(entry, "key") && HasText(entry, "value")) {
      read.Set(entry["key"], entry["value"]);
    } else {
      isWhole = false;
    }
  }
  // Of three entries with one damaged, two are kept and `DamagedEntries` follows. With all three
  // damaged, this plain error leaves the old values and lets `Load` turn to the backup. An empty
  // list is valid and empties the map.
  if (read.empty() && !isWhole) throw std::runtime_error("no entry is a pair of texts");
  // Has to precede the throw below, as the callers that catch it rely on the good entries being
  // there.
  valuesMap = std::move(read);
  if (!isWhole) throw DamagedEntries();
  return true;
}

}  // namespace game
