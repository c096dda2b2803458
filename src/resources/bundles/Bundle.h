#pragma once

#include <memory>
#include <utility>

#include "engine/content/Assets.h"
#include "engine/content/ContentSource.h"

namespace game {

/// An open bundle file: a zip of baked content. What is loaded from it looks up the assets it names in `store`, so the
/// bundle must outlive it.
struct Bundle {
  /// What `source` lacks is taken from `dependency`, or without one from the built-in content.
  explicit Bundle(std::shared_ptr<const engine::ContentSource> source, std::shared_ptr<Bundle> dependency = nullptr)
      : files(std::move(source)),
        fallback(std::move(dependency)),
        store(fallback ? &fallback->store : &engine::BuiltIn()) {
    store.Mount(files);
  }

  std::shared_ptr<const engine::ContentSource> files;
  std::shared_ptr<Bundle> fallback;
  engine::Assets store;
};

}  // namespace game
