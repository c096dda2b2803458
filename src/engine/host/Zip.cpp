/*
 * Unpacks a whole zip archive into a source held in memory, so the file is not needed afterwards.
 * OpenZip reads the file, opens the archive over those bytes and unpacks entry by entry, keeping
 * the total within the limit for a bundle. One bad entry fails the whole archive.
 */
#include "engine/host/Zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/content/ContentSource.h"
#include "engine/host/Files.h"

namespace engine {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source only points at the bytes, so they must outlive the archive. A successful open takes
// the source over; after a failed one it is still ours to free.
Archive OpenArchive(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, nullptr), zip_discard);
  if (!archive) zip_source_free(source);
  return archive;
}

std::optional<std::string> Unpack(zip_t& archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose);
  if (!stream) return std::nullopt;
  std::string bytes(entry.size, '\0');
  // The checksum is only compared by a read that meets the end.
  char beyond = 0;
  if (zip_fread(stream.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
  // Zero means the end was met and the checksum agreed. An error is negative, and 1 means the
  // entry is longer than it stated.
  if (zip_fread(stream.get(), &beyond, 1) != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::shared_ptr<const ContentSource> OpenZip(const std::string& file, std::uint64_t offset) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // Checked before the read, so an oversized file is never loaded.
  if (!error && size > kMostContentBytes) {
    throw ContentError(fmt::format("{}: {} bytes is more than a bundle may hold", file, size));
  }
  const std::optional<std::string> bytes = files::Read(file);
  if (!bytes || offset >= bytes->size()) throw ContentError(file + ": no archive to read");
  const Archive archive = OpenArchive(std::string_view(*bytes).substr(offset));
  if (!archive) throw ContentError(file + ": not a zip archive");

  auto source = std::make_shared<MemorySource>();
  std::uintmax_t unpackedBytes = 0;
  zip_stat_t entry;
  for (zip_uint64_t index = 0; zip_stat_index(archive.get(), index, 0, &entry) == 0; ++index) {
    // A name that ends in a slash is a directory, which holds no bytes.
    if (std::string_view(entry.name).ends_with('/')) continue;
    // An entry states its own size, and a damaged one may state anything.
    if (entry.size > kMostContentBytes - unpackedBytes) {
      throw ContentError(fmt::format("{}: {} unpacks to more than a bundle may hold", file, entry.name));
    }
    // The test above keeps this total within the limit, so its subtraction cannot wrap below zero.
    unpackedBytes += entry.size;
    std::optional<std::string> unpacked = Unpack(*archive, entry);
    if (!unpacked) throw ContentError(fmt::format("{}: {} is damaged", file, entry.name));
    source->files.emplace(entry.name, std::move(*unpacked));
  }
  return source;
}

}  // namespace engine
