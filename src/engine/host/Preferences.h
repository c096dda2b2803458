#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Service.h"

namespace engine {

/// Integers and texts by key, kept between runs. Changes reach the disk at `Flush`, which the application also calls
/// at focus loss and at quit. Reading a key that holds the other kind gives the fallback.
class Preferences {
 public:
  /// Reads the store. A damaged file, or anything else that stands where the file belongs, is set aside, and the
  /// backup takes its place.
  void Open(std::string path);

  bool Has(std::string_view key) const { return values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetText(std::string_view key, std::string_view value);
  void Clear() { values.clear(); }

  /// Replaces the file, and keeps what it held as the backup. A failure is logged, leaves the file whole, and returns
  /// false; the next flush tries again. Nothing is saved over a damaged file that could not be set aside.
  bool Flush();

  /// Empty for a store that lives in memory only.
  const std::string& File() const { return file; }

  // For a value whose reader finds it damaged, which the store itself cannot tell.

  /// The store as it was before the last flush, as far as its backup can be read. Empty in memory.
  Preferences Backup() const;
  /// Copies the file as it stands to a name of its own beside it, where no flush touches it, and says which. None in
  /// memory, or when the copy fails. The next flush spares the backup, the last store known to be whole.
  std::optional<std::string> KeepDamaged();
  /// Takes the backup's value under the key in place of this one, and flushes. The backup keeps it until the flush
  /// after, so that it outlives a second damage. False, changing nothing, when the backup holds the same or none.
  bool Restore(std::string_view key);

 private:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  static std::optional<Values> Read(const std::string& path);
  bool Load(const std::string& path);
  void SetAside(const std::string& path);

  std::string file;
  bool keepsDamage = false;  ///< Whether a damaged file is still where a save would go.
  bool keepsBackup = false;  ///< Whether the next flush spares the backup, since the file is damaged.
  Values values;
  Values stored;  ///< What the file holds.
};

inline Preferences& Prefs() { return Service<Preferences>(); }

}  // namespace engine
