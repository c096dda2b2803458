#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A new, empty folder that is removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }
  std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

  /// Writes a file, making the folders above it, and returns its full path.
  std::string Write(std::string_view name, std::string_view bytes) const;

  /// Empty when there is no such file.
  std::string Read(std::string_view name) const;

 private:
  std::string path;
};

}  // namespace engine
