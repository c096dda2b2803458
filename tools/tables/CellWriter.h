#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableRows.h"

namespace tables {

/// Turns the text of cells into the bytes of the table file. Throws `std::invalid_argument` for text that is not of
/// the column's type.
///
/// A list is written "1;2;3", and a `PropValue` as its three lists, "ids|count|value".
class CellWriter {
 public:
  /// The second argument is only there for its type.
  void Write(std::string_view text, const int& type);
  void Write(std::string_view text, const float& type);
  void Write(std::string_view text, const std::string& type);
  void Write(std::string_view text, const game::PropValue& type);

  template <class T>
  void Write(std::string_view text, const std::vector<T>& /*type*/) {
    const std::vector<std::string_view> elements = Split(text, ';');
    WriteCount(elements.size());
    for (const std::string_view element : elements) Write(element, T{});
  }

  void WriteInt(std::uint32_t value) { WriteBigEndian(value, 4); }

  /// The trimmed pieces of `text`; none if it is empty.
  static std::vector<std::string_view> Split(std::string_view text, char separator);

  std::string bytes;

 private:
  void WriteCount(std::size_t count);
  void WriteBigEndian(std::uint32_t value, int width);
};

}  // namespace tables
