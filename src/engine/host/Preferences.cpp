/*
 * Keeps a map of integers and texts in step with a JSON file and a backup beside it. Open fills
 * the map from the file, or failing that from the backup, and moves aside what it cannot read.
 * Getters and setters touch only the map; Flush compares it with the copy last stored and writes
 * when they differ. One flag forbids a flush while a damaged file is in the way, and another has
 * it leave the backup alone.
 */
#include "engine/host/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/host/Files.h"

namespace engine {

namespace {

using Json = nlohmann::json;

std::string BackupOf(const std::string& file) { return file + ".backup"; }

// The narrowing to int must not change the number: 4294967297 would come back as 1, and so is
// refused.
bool IsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() == static_cast<double>(value.get<int>());
}

template <class Values>
std::string ToText(const Values& values) {
  Json object = Json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
  // Bytes that are not UTF-8 are replaced, where the default handler would throw.
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void Preferences::Open(std::string path) {
  file = std::move(path);
  keepsDamage = false;
  if (Load(file)) {
    stored = values;
  } else if (Load(BackupOf(file))) {
    LogWarning("{} is restored from its backup", file);
    Flush();
  }
}

std::optional<Preferences::Values> Preferences::Read(const std::string& path) {
  if (!files::IsFile(path)) return std::nullopt;
  // A file that cannot be read parses as an empty text, which is no object, so it counts as
  // damaged like a malformed one.
  const Json object = Json::parse(files::Read(path, files::kLargestDocument).value_or(""), nullptr, false);
  const auto isValue = [](const Json& value) { return value.is_string() || IsInt(value); };
  if (!object.is_object() || !std::all_of(object.begin(), object.end(), isValue)) return std::nullopt;

  Values read;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) {
      read.emplace(key, value.get<std::string>());
    } else {
      read.emplace(key, value.get<int>());
    }
  }
  return read;
}

bool Preferences::Load(const std::string& path) {
  if (!files::Exists(path)) return false;
  std::optional<Values> read = Read(path);
  if (!read) {
    SetAside(path);
    return false;
  }
  // Merging adds only the keys that the file lacks, so the file wins over what was set before.
  read->merge(values);
  values = std::move(*read);
  return true;
}

void Preferences::SetAside(const std::string& path) {
  const std::string aside = files::FreeName(path + ".damaged");
  if (files::Rename(path, aside)) {
    LogError("{} is damaged, and is kept as {}", path, aside);
  } else {
    LogError("{} is damaged and cannot be set aside, so nothing will be saved", path);
    keepsDamage = true;
  }
}

Preferences Preferences::Backup() const {
  Preferences backup;
  if (!file.empty()) backup.values = Read(BackupOf(file)).value_or(Values());
  return backup;
}

std::optional<std::string> Preferences::KeepDamaged() {
  if (file.empty()) return std::nullopt;
  // Set before the copy is tried, so the next flush spares the backup even when this returns
  // nothing.
  keepsBackup = true;
  const std::optional<std::string> bytes = files::Read(file, files::kLargestDocument);
  const std::string copy = files::FreeName(file + ".damaged");
  if (!bytes || !files::Write(copy, *bytes)) return std::nullopt;
  return copy;
}

bool Preferences::Restore(std::string_view key) {
  const Values previous = Backup().values;
  const auto found = previous.find(key);
  if (found == previous.end()) return false;
  if (const auto current = values.find(key); current != values.end() && current->second == found->second) return false;
  values.insert_or_assign(found->first, found->second);
  // Must come before the flush, which would otherwise replace the backup.
  keepsBackup = true;
  Flush();
  return true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { values[std::string(key)] = value; }

void Preferences::SetText(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
}

bool Preferences::Flush() {
  if (file.empty() || values == stored) return true;
  if (keepsDamage) return false;
  // The file comes first: if this write fails, the backup, its flag and `stored` stay as they were
  // for the next try. Going from {a: 1} to {a: 2}, the file gets 2 and the backup 1.
  if (!files::Write(file, ToText(values))) return false;
  // With nothing older to fall back on, the first save is its own backup.
  if (!std::exchange(keepsBackup, false)) files::Write(BackupOf(file), ToText(stored.empty() ? values : stored));
  stored = values;
  return true;
}

}  // namespace engine
