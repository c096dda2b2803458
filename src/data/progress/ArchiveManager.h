#pragma once

#include <optional>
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
  /// Reads the user's document. One that cannot be read at all is treated as a damaged file is: a copy is kept, and
  /// the document of the save before takes its place. Of a readable one, whatever is not damaged is read.
  void Load(std::string_view userId);
  /// Logs the problem with the document as loaded, of which the first call keeps a copy beside the preferences.
  static void SetAsideDamaged(std::string_view problem);
  /// An entry as the document of the save before the last holds it, as far as it can be read; empty without one.
  static std::string PreviousEntry(std::string_view userId, const std::string& key);

  /// Replaces the contents with the document's, unless the text is empty, which gives false. Throws if the text is no
  /// document, changing nothing, and if some of its entries are damaged, having taken the others.
  bool parseData(std::string_view document);

 private:
  /// Why the stored document cannot be read at all; none when it has been read, or there is none.
  std::optional<std::string> Read(const std::string& key);

  OrderedMap<std::string, std::string> valuesMap;
  std::optional<std::string> damagedCopy;  ///< Where the preferences were copied when damage was found in them.
  bool isDamageKept = false;               ///< Whether they have been copied since the document was loaded.
};

}  // namespace game
