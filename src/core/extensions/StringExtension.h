#pragma once

#include <string>
#include <string_view>

namespace game::StringExtension {

constexpr char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The form in which resource keys are compared. Only ASCII letters change.
inline std::string toLower(std::string_view str) {
  std::string lower(str);
  for (char& c : lower) c = toLower(c);
  return lower;
}

}  // namespace game::StringExtension
