/*
 * Turns expanded JSON into read-only values that check their type as they are read. Parse builds
 * one shared document holding the whole tree, and a Content is a pointer to a node of that tree
 * plus a share in the document, so copies and children stay valid however long they are kept. The
 * document's root must not change once a Content points into it. When a check fails, Fail searches
 * the tree from the root for its own node to say where it stands.
 */
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/content/Assets.h"
#include "engine/content/Expansion.h"

namespace engine {
namespace {

/// Finds the way down from `at` to `target`. Only a failure needs it, so no value carries its place about.
bool FindPlace(const Json& at, const Json* target, std::string& place) {
  // Compares addresses, not values: two equal numbers in one file are different places.
  if (&at == target) return true;
  if (!at.is_structured()) return false;
  for (const auto& item : at.items()) {
    if (!FindPlace(item.value(), target, place)) continue;
    // Steps go in front as the search unwinds: "[2]" first, then ".components" before it, giving
    // ".components[2]".
    place.insert(0, PlaceStep(at, item.key(), item.value()));
    return true;
  }
  return false;
}

}  // namespace

struct Content::Document {
  std::string file;
  Json root;
  Ref<Assets> store;
};

Content::Content(std::shared_ptr<const Document> document, const Json& value)
    : document(std::move(document)), value(&value) {}

Content Content::Parse(std::string_view text, std::string_view file, Assets& assets) {
  const auto document = std::make_shared<Document>();
  document->file = file;
  document->root = ExpandContent(text, document->file, assets);
  document->store = assets;
  return {document, document->root};
}

bool Content::IsBool() const { return value->is_boolean(); }
bool Content::IsNumber() const { return value->is_number(); }
bool Content::IsText() const { return value->is_string(); }
bool Content::IsList() const { return value->is_array(); }
bool Content::IsObject() const { return value->is_object(); }

bool Content::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return value->get<bool>();
}

int Content::AsInt() const {
  const double number = AsDouble();
  // 2.0 passes as 2 and 2.5 fails. The range is checked before the cast, which is undefined for a
  // double that int cannot hold; -2147483648 is refused too, as its magnitude is one above the
  // largest int.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number");
  }
  return static_cast<int>(number);
}

float Content::AsFloat() const {
  const double number = AsDouble();
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
  return static_cast<float>(number);
}

double Content::AsDouble() const {
  if (!IsNumber()) Fail("expected a number");
  return value->get<double>();
}

const std::string& Content::AsText() const {
  if (!IsText()) Fail("expected a text");
  return value->get_ref<const std::string&>();
}

std::vector<Content> Content::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Content> items;
  items.reserve(value->size());
  for (const Json& item : *value) items.push_back({document, item});
  return items;
}

std::vector<Content::Member> Content::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<Member> members;
  members.reserve(value->size());
  for (const auto& member : value->get_ref<const Json::object_t&>()) {
    // The key is a view into the document, so it lasts while some Content of that document does.
    members.push_back({member.first, {document, member.second}});
  }
  return members;
}

std::optional<Content> Content::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& member : value->get_ref<const Json::object_t&>()) {
    if (member.first == key) return Content(document, member.second);
  }
  return std::nullopt;
}

Content Content::operator[](std::string_view key) const {
  std::optional<Content> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

std::string Content::Dump() const { return value->dump(); }

const std::string& Content::File() const { return document->file; }

Assets& Content::Store() const { return document->store ? *document->store : BuiltIn(); }

void Content::Fail(std::string_view problem) const {
  std::string place;
  // For the root itself the place stays empty, and the message names the file alone.
  FindPlace(document->root, value, place);
  throw ContentError(DescribeProblem(document->file, place, problem));
}

}  // namespace engine
