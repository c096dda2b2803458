/*
 * Turns saved text into numbers, flags, lists and maps, and gives each kind of value its own
 * getter. Single values pass through GetString with their default already written as text, while
 * maps and arrays go through the Get template, which tolerates damaged text.
 */
#include "data/progress/GameDataCodecs.h"

namespace game {
namespace {

template <class T>
T GetNumber(const std::string& key, T defaultValue) {
  // The default travels as text and is parsed back like a stored value. Text that is not a number
  // gives 0, not the default.
  return ParseNumber<T>(GameData::GetString(key, ArchiveText::Serialize(defaultValue))).value_or(0);
}

}  // namespace

IntMap GameData::GetIntMap(const std::string& key) { return GetMap<int>(key); }

OrderedMap<int, std::int64_t> GameData::GetLongMap(const std::string& key) { return GetMap<std::int64_t>(key); }

OrderedMap<int, std::string> GameData::GetStringMap(const std::string& key) { return GetMap<std::string>(key); }

std::vector<int> GameData::GetIntArray(const std::string& key) { return Get<std::vector<int>>(key); }

std::vector<std::string> GameData::GetStringArray(const std::string& key) { return Get<std::vector<std::string>>(key); }

std::string GameData::GetString(const std::string& key, std::string_view defaultValue) {
  return ArchiveManager::Singleton().Get(key, defaultValue);
}

bool GameData::GetBool(const std::string& key, bool defaultValue) {
  // Compares text with the written form of true, so whatever else is stored reads as false.
  return GetString(key, ArchiveText::Serialize(defaultValue)) == ArchiveText::Serialize(true);
}

int GameData::GetInt(const std::string& key, int defaultValue) { return GetNumber(key, defaultValue); }

std::int64_t GameData::GetLong(const std::string& key, std::int64_t defaultValue) {
  return GetNumber(key, defaultValue);
}

float GameData::GetFloat(const std::string& key, float defaultValue) { return GetNumber(key, defaultValue); }

}  // namespace game
