#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/progress/OrderedMap.h"

namespace game {

/// The save document: texts by key, kept in the preferences as `{"list":[{"key":"...","value":"..."},...]}`.
class ArchiveManager final : public SingletonTemplate<ArchiveManager> {
 public:
  /// Seconds since 1970 at the last save.
  static constexpr const char* kSaveTimeKey = "saveTime";

  std::string Get(const std::string& key, std::string_view defaultValue = "") const;
  void Set(std::string key, std::string value);
  void Clear() { valuesMap = {}; }

  /// Stamps the document with the time, and writes it through to storage.
  void Save(std::string_view userId);
  /// Reads as much of the user's document as can be read; see `SetAsideDamaged` for the rest.
  void Load(std::string_view userId);
  /// Logs the problem and copies the stored document to a key of its own, where the next save cannot overwrite it.
  static void SetAsideDamaged(std::string_view userId, std::string_view problem);

  /// Replaces the contents with the document's, unless the text is empty, which gives false. Throws if the text is no
  /// document, changing nothing, and if some of its entries are damaged, having taken the others.
  bool parseData(std::string_view document);

 private:
  OrderedMap<std::string, std::string> valuesMap;
};

}  // namespace game
