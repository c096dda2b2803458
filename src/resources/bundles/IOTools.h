#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where bundle files live: in a writable update folder first, and in the game's package second. Both are unset until
/// `Init`, which start-up does not call, and an unset folder holds nothing. Nor does a name ever lead out of its
/// folder.
namespace game::IOTools {

constexpr std::string_view abSuffix = ".aab";

void Init();

/// These give empty for an unset folder.
std::string GetUpdateBasePath();
std::string getUpdateResPath(std::string_view name);
std::string GetPackageResPath(std::string_view name);
/// As a "file://" address.
std::string GetPackageResWWWPath(std::string_view name);

bool IsResInUpdateDir(std::string_view name);

/// The update folder's file or, with `fromPackage`, failing that the package's.
std::optional<std::string> GetResFileData(std::string_view name, bool fromPackage = true);
std::optional<std::string> GetResFileDataFromUpdateDir(std::string_view name);
/// The same as text, without a byte order mark.
std::optional<std::string> GetResFileString(std::string_view name, bool fromPackage = true);

/// Writes nothing when `data` is empty.
void writeFileToUpdateDir(std::string_view name, std::string_view data);
void writeStringToUpdateDir(std::string_view name, std::string_view text);
void DeleteFileFromUpdateDir(std::string_view name);

// Each of these logs a missing folder and does nothing more.

/// Deletes the folder's files and, if `recursive`, the folders in it.
void DeleteAllFiles(const std::string& dir, bool recursive);
bool ExistSameNameFile(const std::string& dir, std::string_view fileName);
/// Copies the files of one folder into another.
void MoveFiles(const std::string& from, const std::string& to, bool clearFirst);

}  // namespace game::IOTools
