#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The most bytes that one content file, or one bundle all told, may hold. All the content that ships comes to 30 MB
/// and its largest file, a piece of music, to 7 MB. A file may say that it is any size, and taking it at its word would
/// cost gigabytes.
inline constexpr std::uintmax_t kMostContentBytes = 64 << 20;

/// Where content files come from: a folder, a bundle, memory. Paths use '/' and carry their suffix.
/// `Read` may be called from a loading thread.
class ContentSource {
 public:
  virtual ~ContentSource() = default;

  /// The file's bytes, or none when there is no such file. A file on disk of more than `kMostContentBytes` is not read:
  /// a `ContentError` names it.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;

  /// The paths of all files below `folder` (which is empty or ends in '/'), sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

/// The files below one folder. A path that would lead out of it names nothing.
class FolderSource final : public ContentSource {
 public:
  explicit FolderSource(std::string root) : root(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::string root;
};

class MemorySource final : public ContentSource {
 public:
  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

  std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
