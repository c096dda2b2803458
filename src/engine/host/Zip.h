#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ContentSource;

/// Unpacks the zip archive that begins `offset` bytes into a file, for `Assets::Mount`.
/// Throws a `ContentError` that names the file, and the entry if it is one of those that is damaged.
std::shared_ptr<const ContentSource> OpenZip(const std::string& file, std::uint64_t offset = 0);

}  // namespace engine
