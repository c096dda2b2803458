#pragma once

#include <string>

#include "engine/base/Random.h"

namespace game {

/// Damages files. Most of its changes leave a text well formed, so that they get past the parser to the code behind it.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : chance(seed) {}

  /// One change of a kind that suits the file. Says on standard output what it was, for when the test dies of it.
  std::string Mutate(std::string_view name, std::string bytes);

  engine::RandomStream chance;

 private:
  /// Each returns what it did.
  std::string ChangeBytes(std::string& bytes);
  std::string ChangeNumber(std::string& text);
  std::string ChangeValue(std::string& json);

  std::size_t PickIndex(std::size_t size);
};

}  // namespace game
