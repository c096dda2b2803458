#pragma once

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

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

/// None when there is no such file, or it cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Creates or replaces a file. Whatever happens meanwhile, the path holds all of the old bytes or all of the new. A
/// link at the path is replaced, never followed.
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
