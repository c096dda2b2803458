/*
 * Translates layer names into numbers through a table read from the built-in content. Names are
 * range-checked when the table loads, so a later lookup by name can only miss.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct LayerNames {
  LayerNames() {
    // Without the file the table stays empty, and every name is unknown.
    if (const std::optional<Content> file = BuiltIn().ReadContent("layers")) Read(*file, numbers);
    // A mask holds a bit for each layer, and no more.
    for (const auto& [name, number] : numbers) {
      if (number < 0 || number >= kLayerCount) {
        throw ContentError(fmt::format("layers.json: {}: expected a layer from 0 to {}", name, kLayerCount - 1));
      }
    }
  }

  // `std::less<>` allows lookup by `string_view` without building a string.
  std::map<std::string, int, std::less<>> numbers;
};

std::optional<int> FindLayer(std::string_view name) {
  const auto& numbers = Service<LayerNames>().numbers;
  const auto found = numbers.find(name);
  return found == numbers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

int LayerNamed(std::string_view name) {
  const std::optional<int> layer = FindLayer(name);
  if (!layer) throw ContentError(fmt::format("layers.json: no layer \"{}\"", name));
  return *layer;
}

int ReadLayer(const Content& value) {
  const std::optional<int> layer = value.IsText() ? FindLayer(value.AsText()) : value.AsInt();
  // A number from content skips the table, so its range is checked here: 31 passes, 32 fails.
  if (!layer || *layer < 0 || *layer >= kLayerCount) value.Fail("no such layer");
  return *layer;
}

}  // namespace engine
