#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

/// Where this run keeps its files. Neither path ends in '/'. A service.
struct Folders {
  std::string home;     ///< Writable, and kept between runs.
  std::string content;  ///< The installed content.
};

/// Whole files on disk. What changes the disk returns whether it did, and logs the reason when it did not.
namespace files {

/// More than any file that the game reads whole, and little enough that a damaged file claiming gigabytes is refused
/// before it costs any memory.
inline constexpr std::uintmax_t kLargestRead = 256 << 20;

/// The settings and the preferences: a thousand times what they really hold.
inline constexpr std::uintmax_t kLargestDocument = 1 << 20;

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// Anything at all: a file, a folder, even a link to nowhere.
bool Exists(const std::string& path);

/// The name, or the first of name2, name3... under which nothing stands yet.
std::string FreeName(const std::string& name);

/// None when there is no such file, or it cannot be read. A file larger than `mostBytes` is refused unread, with an
/// error that names it.
std::optional<std::string> Read(const std::string& path, std::uintmax_t mostBytes = kLargestRead);

/// Creates or replaces a file. Whatever happens meanwhile, the path holds all of the old bytes or all of the new. A
/// link at the path is replaced, never followed. A folder at the path, or at its draft beside it, is moved aside to
/// the first free name ending in ".damaged", with an error that says so.
bool Write(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);

/// Removes a file, or a folder with all that it holds. Nothing there is no failure.
bool Remove(const std::string& path);

/// Makes a folder and those above it.
bool MakeFolder(const std::string& path);

/// The names of the files, or of the folders, directly in a folder, sorted.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

}  // namespace files

}  // namespace engine
