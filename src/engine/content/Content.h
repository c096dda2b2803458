#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

/// Something is wrong with authored content. The message names the file and the place in it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a content file, with includes, parameters and repeats already expanded (see docs/content.md).
/// Cheap to copy, and keeps its file alive. Asking for what is not there throws a `ContentError`.
/// `Fields` reads whole objects into members.
class Content {
 public:
  struct Member;

  /// Parses and expands `text`; `file` is what errors call it, and `assets` is where its includes and assets are.
  static Content Parse(std::string_view text, std::string_view file, Assets& assets);

  bool IsBool() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;

  /// The elements of a list.
  std::vector<Content> Items() const;

  /// The members of an object, in the order they were written.
  std::vector<Member> Members() const;
  std::optional<Content> Find(std::string_view key) const;
  Content operator[](std::string_view key) const;

  /// The value as compact JSON: equal descriptions give equal texts.
  std::string Dump() const;

  const std::string& File() const;

  /// The store that this file came from, where the assets that it names are looked up.
  Assets& Store() const;

  /// Throws a `ContentError` that says where this value stands.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  Content(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

  std::shared_ptr<const Document> document;
  const nlohmann::ordered_json* value;
};

struct Content::Member {
  std::string_view key;
  Content value;
};

}  // namespace engine
