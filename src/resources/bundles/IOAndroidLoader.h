#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The reader of the game's package, which on the desktop is the folder of installed content.
namespace game::IOAndroidLoader {

/// A file that is not in the package is logged, and gives none.
std::optional<std::string> GetBytes(std::string_view path);

}  // namespace game::IOAndroidLoader
