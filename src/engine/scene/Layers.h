#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int kLayerCount = 32;

/// A set of layers, one bit each. Content gives it as a list of layer names.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Of(int layer) { return {1U << static_cast<unsigned>(layer)}; }
  static constexpr LayerMask All() { return {~0U}; }

  constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

class Content;

/// The number that "layers.json" gives this name. Throws a `ContentError` for an unknown one.
int LayerNamed(std::string_view name);

/// A layer that content gives by name or by number.
int ReadLayer(const Content& value);

}  // namespace engine
