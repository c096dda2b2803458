/*
 * Has libzip write the archive to a temporary file and returns the bytes read back from it.
 */
#include "support/ZipWriter.h"

#include <zip.h>

#include <stdexcept>

#include "support/TempFolder.h"

namespace engine {

std::string ZipOf(const std::map<std::string, std::string>& entries) {
  const TempFolder folder;
  zip_t* archive = zip_open((folder / "archive").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [path, bytes] : entries) {
    // libzip reads the buffer only in zip_close, so `entries` must stay unchanged until then.
    zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("the archive cannot be written");
  return folder.Read("archive");
}

}  // namespace engine
