/*
 * Decodes the table file's cells from a view of its bytes, most significant byte first. Every read
 * ends in Take, which checks the length and moves the view forward, so the position is the only
 * state and cells must be read in the order they were written. Text passes through
 * MeasureSequence, which lets damaged characters be replaced without losing those around them.
 */
#include "data/tables/DataInputStream.h"

#include <algorithm>
#include <bit>

namespace game {
namespace {

// Ends in "of " because the code that catches the error appends the table's file name.
constexpr const char* kEndOfData = "the data ends inside a value of ";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct Sequence {
  std::size_t length;
  bool isValid;
};

/// Measures the UTF-8 sequence that `bytes` starts with. A bad one ends before the first byte that cannot belong to it.
Sequence MeasureSequence(std::string_view bytes) {
  const auto byte = [bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // Needs at least one byte, which the loop in DecodeUTF ensures.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {1, true};
  // 80 to BF can only continue a sequence, C0 and C1 could only start overlong forms, and leads
  // above F4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {1, false};

  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range rules out overlong forms, surrogates and anything beyond U+10FFFF.
  int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  // For example, ED A0 would begin the surrogate U+D800, so after ED the second byte may go no
  // higher than 9F.
  int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (std::size_t i = 1; i < length; ++i) {
    // The end is tested before the byte is read. Since i is at least 1 here, even a bad sequence
    // has a length that moves the caller forward.
    if (i == bytes.size() || byte(i) < low || byte(i) > high) return {i, false};
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

}  // namespace

std::string_view DataInputStream::Take(std::size_t count) {
  // Checked before anything is removed, so a failed read leaves the position where it was.
  if (count > data.size()) throw TableError(kEndOfData);
  const auto taken = data.substr(0, count);
  data.remove_prefix(count);
  return taken;
}

// Capped at what is left, so unlike the reads it does not throw.
std::size_t DataInputStream::Skip(std::size_t count) { return Take(std::min(count, Available())).size(); }

std::uint32_t DataInputStream::ReadBigEndian(std::size_t width) {
  std::uint32_t value = 0;
  // The bytes 01 02 give 258. Without the cast to unsigned, a byte such as FF could be extended to
  // a negative number and overwrite the higher bits.
  for (const char byte : Take(width)) value = value << 8U | static_cast<std::uint8_t>(byte);
  return value;
}

std::int32_t DataInputStream::ReadInt() { return static_cast<std::int32_t>(ReadBigEndian(4)); }

float DataInputStream::ReadFloat() { return std::bit_cast<float>(ReadBigEndian(4)); }

std::uint16_t DataInputStream::ReadUnsignedShort() { return static_cast<std::uint16_t>(ReadBigEndian(2)); }

std::string DataInputStream::ReadUTF() { return DecodeUTF(ReadUnsignedShort()); }

std::string DataInputStream::DecodeUTF(std::size_t utfSize) {
  std::string text;
  for (auto bytes = Take(utfSize); !bytes.empty();) {
    const Sequence sequence = MeasureSequence(bytes);
    // The bytes E2 82 41 give one replacement character for the broken pair and then the letter A.
    text += sequence.isValid ? bytes.substr(0, sequence.length) : kReplacementCharacter;
    bytes.remove_prefix(sequence.length);
  }
  return text;
}

template <class T>
std::vector<T> DataInputStream::ReadList() {
  const std::size_t count = ReadUnsignedShort();
  // Each element takes more than one byte, so a count above the bytes left cannot be right and is
  // refused before memory is set aside for it.
  if (count > Available()) throw TableError(kEndOfData);
  std::vector<T> list(count);
  for (T& element : list) Read(element);
  return list;
}

std::vector<int> DataInputStream::ReadListInt() { return ReadList<int>(); }

std::vector<float> DataInputStream::ReadListFloat() { return ReadList<float>(); }

std::vector<std::string> DataInputStream::ReadListString() { return ReadList<std::string>(); }

// Braces evaluate their items from left to right, which keeps the three reads in file order;
// arguments in parentheses would not promise that.
PropValue DataInputStream::ReadPropValue() { return {ReadListInt(), ReadListString(), ReadListString()}; }

}  // namespace game
