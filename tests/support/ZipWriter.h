#pragma once

#include <map>
#include <string>

namespace engine {

/// The bytes of a zip archive of these files, by path.
std::string ZipOf(const std::map<std::string, std::string>& entries);

}  // namespace engine
