#include "data/progress/ArchiveManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Basics.h"
#include "engine/base/WallClock.h"
#include "engine/host/Preferences.h"

namespace game {
namespace {

using Json = nlohmann::json;  // It sorts members by name, which is also the document's order.

std::string DocumentKey(std::string_view userId) { return fmt::format("{}_allcfg_raw", userId); }

bool HasText(const Json& entry, const char* member) { return entry.contains(member) && entry[member].is_string(); }

}  // namespace

std::string ArchiveManager::Get(const std::string& key, std::string_view defaultValue) const {
  return valuesMap.Get(key, std::string(defaultValue));
}

void ArchiveManager::Set(std::string key, std::string value) { valuesMap.Set(std::move(key), std::move(value)); }

void ArchiveManager::Save(std::string_view userId) {
  Set(kSaveTimeKey, std::to_string(std::llrint(engine::DateTime::Now().UnixSeconds())));
  Json list = Json::array();
  for (const auto& [key, value] : valuesMap) list.push_back({{"key", key}, {"value", value}});
  engine::Prefs().SetText(DocumentKey(userId), Json{{"list", list}}.dump());
  engine::Prefs().Flush();
}

void ArchiveManager::Load(std::string_view userId) try {
  parseData(engine::Prefs().GetText(DocumentKey(userId)));
} catch (const std::exception& error) {
  SetAsideDamaged(userId, error.what());
}

void ArchiveManager::SetAsideDamaged(std::string_view userId, std::string_view problem) {
  const std::string key = DocumentKey(userId);
  LogError("The save is damaged ({}); its text is kept under {}_damaged", problem, key);
  engine::Prefs().SetText(key + "_damaged", engine::Prefs().GetText(key));
}

bool ArchiveManager::parseData(std::string_view document) {
  if (document.empty()) return false;
  const Json root = Json::parse(document);
  const Json& list = root.at("list");
  if (!list.is_array()) throw std::runtime_error("\"list\" is no list");

  Clear();
  bool isWhole = true;
  for (const Json& entry : list) {
    if (HasText(entry, "key") && HasText(entry, "value")) {
      Set(entry["key"], entry["value"]);
    } else {
      isWhole = false;
    }
  }
  if (!isWhole) throw std::runtime_error("an entry is no pair of texts");
  return true;
}

}  // namespace game
