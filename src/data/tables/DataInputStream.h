#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableRows.h"

namespace game {

/// The table file is not what its format says it must be.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the big-endian cells of the table file from bytes that outlive it. Every read throws `TableError` when the
/// data ends inside the value.
class DataInputStream {
 public:
  explicit DataInputStream(std::string_view data) : data(data) {}

  std::int32_t ReadInt();
  float ReadFloat();
  std::uint16_t ReadUnsignedShort();
  /// A 16-bit byte count and that many bytes of text.
  std::string ReadUTF();
  /// The next `utfSize` bytes as text, with U+FFFD in place of whatever is not UTF-8.
  std::string DecodeUTF(std::size_t utfSize);
  std::vector<int> ReadListInt();
  std::vector<float> ReadListFloat();
  std::vector<std::string> ReadListString();
  PropValue ReadPropValue();

  /// Reads the next cell as whatever type its column has.
  void Read(int& cell) { cell = ReadInt(); }
  void Read(float& cell) { cell = ReadFloat(); }
  void Read(std::string& cell) { cell = ReadUTF(); }
  void Read(std::vector<int>& cell) { cell = ReadListInt(); }
  void Read(std::vector<float>& cell) { cell = ReadListFloat(); }
  void Read(PropValue& cell) { cell = ReadPropValue(); }

  std::size_t Available() const { return data.size(); }
  /// Drops up to `count` bytes and returns how many there were.
  std::size_t Skip(std::size_t count);

 private:
  std::string_view Take(std::size_t count);
  std::uint32_t ReadBigEndian(std::size_t width);
  template <class T>
  std::vector<T> ReadList();

  std::string_view data;  ///< What is still unread.
};

}  // namespace game
