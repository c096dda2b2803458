/*
 * Reads a file's bytes by a path relative to the installed content folder; `IOTools` turns here
 * when the update folder lacks the file.
 */
#include "resources/bundles/IOAndroidLoader.h"

#include "core/Basics.h"
#include "engine/content/ContentSource.h"
#include "engine/host/Files.h"

namespace game::IOAndroidLoader {

std::optional<std::string> GetBytes(std::string_view path) {
  std::optional<std::string> bytes = engine::FolderSource(Service<engine::Folders>().content).Read(path);
  if (!bytes) LogError("android Load package file error:{}", path);
  return bytes;
}

}  // namespace game::IOAndroidLoader
