#pragma once

#include <fmt/format.h>

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TextParsing.h"
#include "data/progress/OrderedMap.h"

/// The text forms of the values in the save document:
///
///     a number   42          a list            3|5|
///     a bool     1           a map             1000,7|1017,3|
///     a record   its JSON    a map of records  1&{...}|2&{...}|
///
/// Nothing is escaped, so a text within a list or map must not hold a separator.
namespace game::ArchiveText {

/// A saved text is not in the form of its type.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(std::string_view text) : std::runtime_error(fmt::format("cannot read \"{}\"", text)) {}
};

template <class T>
concept Record = requires(T record) {
  { record.ToJson() } -> std::same_as<std::string>;
  record.LoadJson(std::string_view());
};

constexpr char kEndOfElement = '|';

template <class Value>
constexpr char kEndOfKey = Record<Value> ? '&' : ',';

template <class T>
std::string Serialize(const T& value) {
  if constexpr (Record<T>) {
    return value.ToJson();
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "1" : "0";
  } else {
    return fmt::to_string(value);
  }
}

template <class T>
std::string Serialize(const std::vector<T>& list) {
  std::string text;
  for (const T& element : list) text += Serialize(element) + kEndOfElement;
  return text;
}

template <class T>
std::string Serialize(const OrderedMap<int, T>& map) {
  std::string text;
  for (const auto& [key, value] : map) text += Serialize(key) + kEndOfKey<T> + Serialize(value) + kEndOfElement;
  return text;
}

/// Reads `text` into a new `value`, or throws.
template <class T>
void Deserialize(std::string_view text, T& value) {
  if constexpr (Record<T>) {
    if (!text.empty()) value.LoadJson(text);
  } else if constexpr (std::same_as<T, bool>) {
    value = text == "1";
  } else if constexpr (std::is_arithmetic_v<T>) {
    const auto number = ParseNumber<T>(text);
    if (!number) throw FormatError(text);
    value = *number;
  } else {
    value = text;
  }
}

/// Calls `read` with each element of a list or map. A damaged one is reported only after the rest have been read.
template <class Reader>
void ForEachElement(std::string_view text, Reader read) {
  std::string_view damaged;
  for (const std::string_view element : Split(text, kEndOfElement)) {
    try {
      if (!element.empty()) read(element);
    } catch (const std::exception&) {
      damaged = element;
    }
  }
  if (!damaged.empty()) throw FormatError(damaged);
}

template <class T>
void Deserialize(std::string_view text, std::vector<T>& list) {
  ForEachElement(text, [&](std::string_view element) {
    T value{};
    Deserialize(element, value);
    list.push_back(std::move(value));
  });
}

template <class T>
void Deserialize(std::string_view text, OrderedMap<int, T>& map) {
  ForEachElement(text, [&](std::string_view element) {
    const std::vector<std::string_view> parts = Split(element, kEndOfKey<T>);
    int key = 0;
    T value{};
    Deserialize(parts.at(0), key);
    Deserialize(parts.at(1), value);
    map.Set(key, std::move(value));
  });
}

}  // namespace game::ArchiveText
