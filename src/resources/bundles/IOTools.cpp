/*
 * Maps resource names to paths under two base folders, and reads, writes and clears files. `Init`
 * fills in both bases, which live in one shared `BasePaths`; until then the path functions give an
 * empty string. Reading prefers the update folder, while writing and deleting by name touch only
 * that folder. The functions that take whole folder paths are not tied to the two bases.
 */
#include "resources/bundles/IOTools.h"

#include <algorithm>

#include "core/Basics.h"
#include "core/TextParsing.h"
#include "engine/host/Files.h"
#include "resources/bundles/IOAndroidLoader.h"

namespace game::IOTools {
namespace {

namespace files = engine::files;

// Ends in a slash because names are appended to it directly.
constexpr std::string_view kPackageFolder = "ResEx/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct BasePaths {
  std::string packageResBasePath;
  std::string updateResBasePath;
};

BasePaths& Paths() { return Service<BasePaths>(); }

/// Empty, which names no file, when the folder is unset or the name would leave it.
std::string Inside(const std::string& folder, std::string_view name) {
  // Only a whole part counts: "a/../b" is refused, while "a..b" passes.
  const bool leaves = std::ranges::count(Split(name, '/'), "..") > 0;
  return folder.empty() || leaves ? "" : folder + std::string(name);
}

bool CheckFolder(const std::string& dir) {
  const bool exists = files::IsFolder(dir);
  if (!exists) LogError("Error, dir不存在：{}", dir);
  return exists;
}

}  // namespace

void Init() {
  const engine::Folders& folders = Service<engine::Folders>();
  Paths().packageResBasePath = fmt::format("{}/{}", folders.content, kPackageFolder);
  Paths().updateResBasePath = folders.home + "/Config/res/";
  files::MakeFolder(Paths().updateResBasePath);
}

std::string GetUpdateBasePath() { return Paths().updateResBasePath; }

std::string getUpdateResPath(std::string_view name) { return Inside(Paths().updateResBasePath, name); }

std::string GetPackageResPath(std::string_view name) { return Inside(Paths().packageResBasePath, name); }

std::string GetPackageResWWWPath(std::string_view name) {
  const std::string path = GetPackageResPath(name);
  return path.empty() ? "" : "file://" + path;
}

bool IsResInUpdateDir(std::string_view name) { return files::IsFile(getUpdateResPath(name)); }

std::optional<std::string> GetResFileData(std::string_view name, bool fromPackage) {
  if (name.empty()) {
    LogError("GetResFileData name is null!");
    return std::nullopt;
  }
  // The update folder's file decides: if it is there but cannot be read, the package is not tried.
  if (IsResInUpdateDir(name)) return files::Read(getUpdateResPath(name));
  if (!fromPackage) return std::nullopt;
  return IOAndroidLoader::GetBytes(fmt::format("{}{}", kPackageFolder, name));
}

std::optional<std::string> GetResFileDataFromUpdateDir(std::string_view name) { return GetResFileData(name, false); }

std::optional<std::string> GetResFileString(std::string_view name, bool fromPackage) {
  std::optional<std::string> text = GetResFileData(name, fromPackage);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

void writeFileToUpdateDir(std::string_view name, std::string_view data) {
  if (!data.empty()) writeStringToUpdateDir(name, data);
}

void writeStringToUpdateDir(std::string_view name, std::string_view text) {
  // With an unset folder or a refused name, nothing is written or logged here. Empty text is still
  // written, unlike in `writeFileToUpdateDir`.
  if (const std::string path = getUpdateResPath(name); !path.empty()) files::Write(path, text);
}

void DeleteFileFromUpdateDir(std::string_view name) {
  if (IsResInUpdateDir(name)) files::Remove(getUpdateResPath(name));
}

void DeleteAllFiles(const std::string& dir, bool recursive) {
  if (!CheckFolder(dir)) return;
  for (const std::string& file : files::ListFiles(dir)) files::Remove(dir + '/' + file);
  if (!recursive) return;
  for (const std::string& folder : files::ListFolders(dir)) files::Remove(dir + '/' + folder);
}

bool ExistSameNameFile(const std::string& dir, std::string_view fileName) {
  return CheckFolder(dir) && std::ranges::count(files::ListFiles(dir), fileName) > 0;
}

void MoveFiles(const std::string& from, const std::string& to, bool clearFirst) {
  if (!CheckFolder(from) || !CheckFolder(to)) return;
  // Comes after both checks, so a missing source folder does not cost the target its files. The
  // target's subfolders stay.
  if (clearFirst) DeleteAllFiles(to, false);
  for (const std::string& file : files::ListFiles(from)) {
    // A file that cannot be read is skipped, and the rest are still copied.
    if (const std::optional<std::string> bytes = files::Read(from + '/' + file)) files::Write(to + '/' + file, *bytes);
  }
}

}  // namespace game::IOTools
