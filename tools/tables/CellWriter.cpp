/*
 * Encodes cell text as big-endian bytes appended to one growing buffer. Numbers take four bytes,
 * while strings and lists start with a two-byte count, and compound values are built from these. A
 * write that throws may leave part of a cell in the buffer, so the bytes are of use only if no
 * write failed.
 */
#include "tables/CellWriter.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>

#include "core/TextParsing.h"

namespace tables {
namespace {

template <class T>
T Number(std::string_view text, std::string_view expected) {
  const std::optional<T> value = game::ParseNumber<T>(text);
  if (!value || !std::isfinite(*value)) throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
  return *value;
}

}  // namespace

void CellWriter::Write(std::string_view text, const int& /*type*/) {
  // The cast keeps the two's complement bits: -1 becomes FF FF FF FF.
  WriteInt(static_cast<std::uint32_t>(Number<std::int32_t>(text, "a whole number")));
}

void CellWriter::Write(std::string_view text, const float& /*type*/) {
  WriteInt(std::bit_cast<std::uint32_t>(Number<float>(text, "a number")));
}

void CellWriter::Write(std::string_view text, const std::string& /*type*/) {
  WriteCount(text.size());
  bytes += text;
}

void CellWriter::Write(std::string_view text, const game::PropValue& type) {
  constexpr std::size_t kLists = 3;
  std::vector<std::string_view> lists = Split(text, '|');
  if (lists.size() > kLists) throw std::invalid_argument(fmt::format("\"{}\" is not ids|count|value", text));
  // Lists left off the end become empty: "5;6|1" writes the counts 2, 1 and 0, each before its
  // elements.
  lists.resize(kLists);
  Write(lists[0], type.ids);
  Write(lists[1], type.count);
  Write(lists[2], type.value);
}

std::vector<std::string_view> CellWriter::Split(std::string_view text, char separator) {
  // Empty text must give a list of no elements, not one empty element. The pieces point into
  // `text`, which has to outlive them.
  if (text.empty()) return {};
  std::vector<std::string_view> pieces = game::Split(text, separator);
  for (std::string_view& piece : pieces) piece = game::Trim(piece);
  return pieces;
}

void CellWriter::WriteCount(std::size_t count) {
  if (count > std::numeric_limits<std::uint16_t>::max()) throw std::invalid_argument("the cell is too long");
  WriteBigEndian(static_cast<std::uint32_t>(count), 2);
}

void CellWriter::WriteBigEndian(std::uint32_t value, int width) {
  // High byte first: 258 in two bytes is 01 02.
  for (int byte = width - 1; byte >= 0; --byte) bytes += static_cast<char>(value >> (8 * byte));
}

}  // namespace tables
