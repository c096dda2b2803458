/*
 * Makes one random change to a file's bytes and returns them, after printing in words what was
 * done. Mutate finds out whether the bytes are JSON or text with digits and hands them to one of
 * three changers, which edit the string in place and return the description. Every choice is drawn
 * from the one member chance, so an added or dropped draw shifts all the choices after it.
 */
#include "abuse/Mutator.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_view_literals;

constexpr std::array kNumbers{
    "0",   "-1",   "1",   "2",     "-7",     "0.000001",   "1e-40",       "0.5",
    "100", "3000", "1e6", "-1e12", "3.4e38", "2147483647", "-2147483648", "9223372036854775807"};
constexpr std::array kValues{"null",    "true", "false", R"("")", R"("x")", R"(".")",
                             R"("..")", "[]",   "{}",    "[[]]",  "[0]"};

/// The edges of integers and floats, in either byte order.
constexpr std::array kWords{"\0\0\0\0"sv,   "\xff\xff\xff\xff"sv, "\x7f\xff\xff\xff"sv, "\xff\xff\xff\x7f"sv,
                            "\x80\0\0\0"sv, "\0\0\0\x80"sv,       "\0\0\x80\x7f"sv,     "\x7f\x80\0\0"sv,
                            "\0\0\0\x01"sv, "\x01\0\0\0"sv,       "\0\0\x3f\0"sv,       "\0"sv};
constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kLongestSpan = 40;
// Serves both as the depth of the nesting ChangeValue inserts and as the size from which Mutate no
// longer parses, so a nested result, at least 400,000 bytes long, is not parsed again.
constexpr std::size_t kAbyss = 200'000;
constexpr std::string_view kDigits = "0123456789";

// Both pointers lead into the gathered document and hold only until a container in it changes.
struct Place {
  Json* parent;
  Json* value;
  std::string path;
};

// Lists the values below parent, each before its own children: {"a":[5]} yields /a and /a/0. The
// root itself is not listed.
void GatherPlaces(Json& parent, const std::string& path, std::vector<Place>& places) {
  if (!parent.is_structured()) return;
  for (auto& item : parent.items()) {
    places.push_back({&parent, &item.value(), path + "/" + item.key()});
    GatherPlaces(item.value(), path + "/" + item.key(), places);
  }
}

Json Parse(std::string_view text) { return Json::parse(text, nullptr, /*allow_exceptions=*/false, /*comments=*/true); }

}  // namespace

std::string Mutator::Mutate(std::string_view name, std::string bytes) {
  const Json document = bytes.size() < kAbyss ? Parse(bytes) : Json();
  const bool isJson = document.is_structured() && !document.empty();
  if (isJson) bytes = document.dump();  // Without its comments, where a change would be wasted.

  // For JSON with digits, 0 to 4 lead to ChangeValue, 5 to 8 to ChangeNumber and 9 to ChangeBytes.
  const int die = chance.Range(0, 10);
  const bool hasNumbers = bytes.find_first_of(kDigits) != std::string::npos && bytes.find('\0') == std::string::npos;
  const std::string change = isJson && die < 5       ? ChangeValue(bytes)
                             : hasNumbers && die < 9 ? ChangeNumber(bytes)
                                                     : ChangeBytes(bytes);
  fmt::print("{}: {}\n", name, change);
  std::fflush(stdout);
  return bytes;
}

std::string Mutator::ChangeBytes(std::string& bytes) {
  const std::size_t at = PickIndex(chance.Range(0, 4) == 0 ? std::min(bytes.size(), kHeaderSize) : bytes.size());
  const std::size_t span = 1 + PickIndex(kLongestSpan);
  switch (chance.Range(0, 12)) {
    case 0: bytes.resize(at); return fmt::format("cut off at {}", at);
    case 1: bytes.erase(at, span); return fmt::format("{} bytes lost at {}", span, at);
    case 2: bytes.insert(at, bytes.substr(at, span)); return fmt::format("{} bytes doubled at {}", span, at);
    case 3:
    case 4:
    case 5: bytes.replace(at, 1, 1, static_cast<char>(chance.Next())); return fmt::format("a random byte at {}", at);
    default: break;
  }
  const std::size_t word = PickIndex(kWords.size());
  // Overwrites without moving the rest, except at the end: a four-byte word at 8 in ten bytes
  // replaces two and leaves twelve.
  bytes.replace(at, kWords[word].size(), kWords[word]);
  return fmt::format("word {} at {}", word, at);
}

std::string Mutator::ChangeNumber(std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> numbers;
  for (std::size_t at = 0, end = 0; (at = text.find_first_of(kDigits, end)) != std::string::npos;) {
    // A run holds digits and dots only, so -12.5e3 counts as 12.5 and 3. The pick below needs at
    // least one run, which hasNumbers in Mutate ensures.
    end = std::min(text.find_first_not_of(".0123456789", at), text.size());
    numbers.emplace_back(at, end - at);
  }
  const auto [at, length] = chance.Pick(numbers);
  const std::string_view number = chance.Pick(kNumbers);
  text.replace(at, length, number);
  const std::size_t shown = std::min(at, kLongestSpan);
  return "..." + text.substr(at - shown, shown + number.size());
}

std::string Mutator::ChangeValue(std::string& json) {
  Json document = Parse(json);
  std::vector<Place> places;
  GatherPlaces(document, "", places);
  const Place& place = chance.Pick(places);
  Json& parent = *place.parent;

  const int die = chance.Range(0, 20);
  if (die == 0) {
    // The nesting goes in as text: a marker is dumped in place of the value and then swapped for
    // the brackets, so no tree this deep has to be built or dumped recursively.
    constexpr std::string_view kMark = R"("abyss")";
    *place.value = Parse(kMark);
    json = document.dump();
    json.replace(json.find(kMark), kMark.size(), std::string(kAbyss, '[') + std::string(kAbyss, ']'));
    return place.path + " nests without end";
  }
  std::string change = " is gone";
  // 1 to 6 erase the value, 7 to 12 put in one of kValues, 13 to 19 a copy of a random place. The
  // copy is complete before the assignment, so a value can receive one of its own ancestors.
  if (die < 7) {
    auto found = parent.begin();
    while (&*found != place.value) ++found;
    parent.erase(found);
  } else {
    *place.value = die < 13 ? Parse(chance.Pick(kValues)) : Json(*chance.Pick(places).value);
    change = " is " + place.value->dump(-1, ' ', /*ensure_ascii=*/true).substr(0, 2 * kLongestSpan);
  }
  json = document.dump();
  return place.path + change;
}

std::size_t Mutator::PickIndex(std::size_t size) {
  return static_cast<std::size_t>(chance.Range(0, static_cast<int>(size)));
}

}  // namespace game
