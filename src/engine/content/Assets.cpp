/*
 * Finds assets by kind and path, builds them from the mounted sources and shares them through a
 * cache with one shelf per type. LoadAny and ResolveAny both rely on Fetch, which tries the cache,
 * then its own sources, then the fallback. A missing file gives null from Fetch; the callers
 * decide whether that is a fault, an error in the content or nothing at all.
 */
#include "engine/content/Assets.h"

#include <algorithm>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/content/ContentSource.h"

namespace engine {

// Goes in front because ReadOwnFile stops at the first source that has the file: the newest mount
// hides the same file in older ones.
void Assets::Mount(std::shared_ptr<const ContentSource> source) { sources.insert(sources.begin(), std::move(source)); }

std::optional<std::string> Assets::ReadFile(std::string_view file) const {
  std::optional<std::string> bytes = ReadOwnFile(file);
  if (!bytes && fallback) return fallback->ReadFile(file);
  return bytes;
}

std::optional<Content> Assets::ReadContent(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  const std::optional<std::string> text = ReadFile(file);
  return text ? std::optional(Content::Parse(*text, file, *this)) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) const {
  std::vector<std::string> paths = fallback ? fallback->List(folder, suffix) : std::vector<std::string>();
  for (const auto& source : sources) {
    for (const std::string& file : source->List(folder)) {
      if (file.ends_with(suffix)) paths.push_back(file.substr(0, file.size() - suffix.size()));
    }
  }
  // Sorted first, since unique drops only neighbouring duplicates; a path found in several sources
  // or in the fallback is listed once.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void Assets::UnloadUnused() {
  // Dropping one asset can leave others unused: a material, then its texture.
  for (std::size_t dropped = 1; dropped > 0;) {
    dropped = 0;
    for (auto& shelf : cache) {
      // A count of 1 means that only the cache still holds the asset. The passes repeat until one
      // drops nothing.
      dropped += std::erase_if(shelf.second, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
  }
}

Asset<void> Assets::LoadAny(const Kind& kind, std::string_view path, IfMissing ifMissing) {
  Asset<void> asset;
  Guarded([&] {
    // If this throws, the assignment never happens and `asset` stays null.
    asset = Fetch(kind, path);
    if (!asset && ifMissing == IfMissing::Fault) Fault("{}{}: no such file", path, kind.suffix);
  });
  return asset;
}

Asset<void> Assets::ResolveAny(const Kind& kind, const Content& value) {
  // Text names a file. A kind without `fromContent` can only come from a file, so its value is
  // read as a path in any case.
  if (value.IsText() || !kind.fromContent) {
    Asset<void> asset = Fetch(kind, value.AsText());
    if (!asset) value.Fail(fmt::format("{}{}: no such file", value.AsText(), kind.suffix));
    return asset;
  }
  auto& shelf = cache[kind.type];
  // The dumped value is the cache key, so equal descriptions written in several places share one
  // asset.
  std::string description = value.Dump();
  if (const auto found = shelf.find(description); found != shelf.end()) return found->second;
  return shelf.emplace(std::move(description), kind.fromContent(value)).first->second;
}

Asset<void> Assets::Fetch(const Kind& kind, std::string_view path) {
  auto& shelf = cache[kind.type];
  // A cached asset wins over a source mounted since it was loaded.
  if (const auto found = shelf.find(path); found != shelf.end()) return found->second;

  const std::string file = fmt::format("{}{}", path, kind.suffix);
  std::optional<std::string> bytes = ReadOwnFile(file);
  // An asset from the fallback is kept in the fallback's cache, not in this one. A miss is not
  // remembered either, so a source mounted later can still supply the file.
  if (!bytes) return fallback ? fallback->Fetch(kind, path) : nullptr;
  Asset<void> asset = kind.fromContent ? kind.fromContent(Content::Parse(*bytes, file, *this))
                                       : kind.fromBytes(path, std::move(*bytes));
  return shelf.emplace(path, std::move(asset)).first->second;
}

std::optional<std::string> Assets::ReadOwnFile(std::string_view file) const {
  for (const auto& source : sources) {
    if (std::optional<std::string> bytes = source->Read(file)) return bytes;
  }
  return std::nullopt;
}

}  // namespace engine
