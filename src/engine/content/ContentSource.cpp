/*
 * Reads and lists content files, either below a folder on disk or in a map held in memory, and
 * gives both the same '/' paths.
 */
#include "engine/content/ContentSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Goes by path components: "a..b" passes, while "a/../b" is refused though it would end up inside.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> FolderSource::Read(std::string_view path) const {
  if (!StaysInside(path)) return std::nullopt;
  const fs::path file = fs::path(root) / path;
  std::error_code error;
  // The size is asked for before the buffer is allocated, so the limit applies before any memory
  // is spent.
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  if (size > kMostContentBytes)
    throw ContentError(fmt::format("{}: {} bytes is more than content may hold", path, size));

  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
  std::vector<std::string> paths;
  if (!StaysInside(folder)) return paths;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
    // Paths are made relative to the root, not to `folder`, so that they can be handed to Read.
    if (entry.is_regular_file(error)) paths.push_back(entry.path().lexically_relative(root).generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::optional<std::string> MemorySource::Read(std::string_view path) const {
  const auto found = files.find(path);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemorySource::List(std::string_view folder) const {
  // The map keeps its keys in order, so no sort is needed.
  std::vector<std::string> paths;
  for (const auto& file : files) {
    if (file.first.starts_with(folder)) paths.push_back(file.first);
  }
  return paths;
}

}  // namespace engine
