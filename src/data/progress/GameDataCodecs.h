/*
 * Writes values to the archive as text and reads them back, reporting text that cannot be read
 * instead of throwing. Code that calls these templates needs this header for their definitions.
 */
#pragma once

#include "data/progress/ArchiveManager.h"
#include "data/progress/ArchiveText.h"
#include "data/progress/GameData.h"

namespace game {

template <class T>
void GameData::Set(const std::string& key, const T& value) {
  ArchiveManager::Singleton().Set(key, ArchiveText::Serialize(value));
}

template <class T>
T GameData::Get(const std::string& key) {
  // Declared outside the try, so what Deserialize has put in it before throwing is still returned.
  T value;
  try {
    ArchiveText::Deserialize(GetString(key), value);
  } catch (const std::exception& error) {
    ArchiveManager::SetAsideDamaged(fmt::format("{}: {}", key, error.what()));
  }
  return value;
}

}  // namespace game
