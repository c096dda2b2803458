#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Service.h"
#include "engine/content/Content.h"

namespace engine {

class ContentSource;

/// A loaded asset, shared by all that use it. It stays in its store's cache until unused assets are unloaded.
template <class T>
using Asset = std::shared_ptr<T>;

/// An asset made from JSON, by `explicit T(const Content&)`: from a ".json" file, or described inline where it is used.
/// Any other asset class has `static constexpr std::string_view kSuffix` and `T(std::string_view path, std::string
/// bytes)`. Either constructor throws a `ContentError` for bad data.
template <class T>
concept DescribedAsset = std::constructible_from<T, const Content&>;

/// Loads assets by path (without suffix) from a stack of sources, and caches them.
class Assets final : public Object {
 public:
  /// What this store's own sources lack is looked up in `fallback`, which must outlive it.
  explicit Assets(Assets* fallback = nullptr) : fallback(fallback) {}

  /// Adds a source in front of those already there.
  void Mount(std::shared_ptr<const ContentSource> source);

  /// The asset, or null and a fault when it is missing or damaged.
  template <class T>
  Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(KindOf<T>(), path, IfMissing::Fault));
  }

  /// As `Load`, but a missing asset is no fault.
  template <class T>
  Asset<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(KindOf<T>(), path, IfMissing::Ignore));
  }

  /// The asset that a content value names by path or describes inline; equal descriptions share one asset.
  /// Throws a `ContentError`.
  template <class T>
  Asset<T> Resolve(const Content& value) {
    return std::static_pointer_cast<T>(ResolveAny(KindOf<T>(), value));
  }

  /// The cached asset, without loading it.
  template <class T>
  Asset<T> Cached(std::string_view path) {
    const auto& shelf = cache[typeid(T)];
    const auto found = shelf.find(path);
    return found == shelf.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

  /// Caches an asset that was loaded some other way.
  template <class T>
  void Keep(std::string_view path, Asset<T> asset) {
    cache[typeid(T)].emplace(path, std::move(asset));
  }

  /// The bytes of a file, by path with suffix. Safe on a loading thread.
  std::optional<std::string> ReadFile(std::string_view file) const;

  /// The expanded content of `path` + ".json", or none without such a file. Throws a `ContentError` when it is
  /// damaged. Safe on a loading thread.
  std::optional<Content> ReadContent(std::string_view path);

  /// The paths, without the suffix, of the files below `folder` ("UI/Base/") that have it, sorted.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

  /// Drops every asset that only the cache still holds.
  void UnloadUnused();

 private:
  enum class IfMissing { Ignore, Fault };

  struct Kind {
    std::type_index type;
    std::string_view suffix;
    Asset<void> (*fromContent)(const Content&);
    Asset<void> (*fromBytes)(std::string_view path, std::string bytes);
  };

  template <class T>
  static Kind KindOf() {
    using Plain = std::remove_const_t<T>;
    if constexpr (DescribedAsset<Plain>) {
      return {typeid(T), ".json", [](const Content& value) -> Asset<void> { return std::make_shared<Plain>(value); },
              nullptr};
    } else {
      return {typeid(T), Plain::kSuffix, nullptr, [](std::string_view path, std::string bytes) -> Asset<void> {
                return std::make_shared<Plain>(path, std::move(bytes));
              }};
    }
  }

  Asset<void> LoadAny(const Kind& kind, std::string_view path, IfMissing ifMissing);
  Asset<void> ResolveAny(const Kind& kind, const Content& value);
  Asset<void> Fetch(const Kind& kind, std::string_view path);
  std::optional<std::string> ReadOwnFile(std::string_view file) const;

  Assets* fallback;
  std::vector<std::shared_ptr<const ContentSource>> sources;
  std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>> cache;
};

/// The content that ships with the game.
inline Assets& BuiltIn() { return Service<Assets>(); }

}  // namespace engine
