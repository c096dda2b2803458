#pragma once

#include <array>
#include <string_view>

namespace engine {

/// Content names an enumerator in words when a function like this stands beside the enumeration:
///
///     constexpr auto EnumNames(Axis) { return std::to_array<EnumName<Axis>>({{"x", Axis::x}, {"y", Axis::y}}); }
template <class Enum>
struct EnumName {
  std::string_view name;
  Enum value;
};

}  // namespace engine
