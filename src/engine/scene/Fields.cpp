/*
 * Turns content values into the fields of components and records, failing at the offending value
 * when one does not fit. `Fields` starts with the object's members listed as unread, `Take`
 * strikes off what is asked for, and `Finish`, which must come last, rejects the first one left
 * over. Node paths and action names are resolved by walking the tree from the `from` node.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Content& value, Vector& out) {
  if (value.IsNumber()) {
    // One number fills every axis: 2 becomes (2, 2, 2) for a `Vec3`.
    out = Vector(value.AsFloat());
    return;
  }
  std::array<float, Vector::length()> axes{};
  Read(value, axes);
  std::copy(axes.begin(), axes.end(), &out.x);
}

// Searches the subtree of `from`, then that of each parent in turn, so a match below wins over one
// beside or above.
Node* FindNearest(Node& from, std::string_view name) {
  for (Node* level = &from; level; level = level->Parent()) {
    if (Node* found = level->FindIf([name](const Node& node) { return node.Name() == name; })) return found;
  }
  return nullptr;
}

Node& FindNode(const Content& value, std::string_view path, Node* from) {
  Node* found = nullptr;
  if (from && path.starts_with('@')) {
    // For "@door/lock" the slash is at 5, so "door" is looked up by name and "lock" goes to
    // `Find`. Without a slash the clamp to the size makes the rest of the text the name.
    const std::size_t slash = std::min(path.find('/'), path.size());
    found = FindNearest(*from, path.substr(1, slash - 1));
    if (found && slash < path.size()) found = found->Find(path.substr(slash + 1));
  } else if (from) {
    found = from->Find(path);
  }
  if (!found) value.Fail(fmt::format("no node \"{}\"", path));
  return *found;
}

// Each component declares its actions to a collector that keeps only the wanted one; the first
// component to offer it wins.
Handler<> FindAction(Node& node, std::string_view name) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Actions actions(node.ComponentAt(i), name);
    node.ComponentAt(i).DeclareActions(actions);
    if (actions.Found()) return actions.Found();
  }
  return nullptr;
}

}  // namespace

Fields::Fields(const Content& object, Node* from) : object(object), from(from), unread(object.Members()) {}

std::optional<Content> Fields::Take(std::string_view name) {
  std::erase_if(unread, [name](const Content::Member& member) { return member.key == name; });
  return object.Find(name);
}

void Fields::Finish() const {
  if (!unread.empty()) unread.front().value.Fail("no such field");
}

void Read(const Content& value, bool& out, Node* /*from*/) { out = value.AsBool(); }
void Read(const Content& value, int& out, Node* /*from*/) { out = value.AsInt(); }
void Read(const Content& value, float& out, Node* /*from*/) { out = value.AsFloat(); }
void Read(const Content& value, double& out, Node* /*from*/) { out = value.AsDouble(); }
void Read(const Content& value, std::string& out, Node* /*from*/) { out = value.AsText(); }
void Read(const Content& value, Vec2& out, Node* /*from*/) { ReadVector(value, out); }
void Read(const Content& value, Vec3& out, Node* /*from*/) { ReadVector(value, out); }
void Read(const Content& value, Vec4& out, Node* /*from*/) { ReadVector(value, out); }
void Read(const Content& value, Quat& out, Node* /*from*/) { out = FromEuler(ReadAs<Vec3>(value)); }

void Read(const Content& value, Color& out, Node* /*from*/) {
  std::optional<Color> color;
  if (value.IsText()) {
    color = Color::Parse(value.AsText());
  } else if (const auto channels = ReadAs<std::vector<float>>(value); channels.size() == 3 || channels.size() == 4) {
    // Three channels get an alpha of 1. A list of another length leaves `color` empty and fails
    // below.
    color = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
  }
  if (!color) value.Fail("expected a colour");
  out = *color;
}

void Read(const Content& value, LayerMask& out, Node* /*from*/) {
  // The list replaces the field's default instead of adding to it: layers 0 and 3 give bits 1 | 8
  // = 9, and an empty list gives no layers.
  out = {};
  for (const Content& layer : value.Items()) out = out | LayerMask::Of(ReadLayer(layer));
}

void Read(const Content& value, Handler<>& out, Node* from) {
  const std::string_view text = value.AsText();
  const std::size_t colon = text.find(':');
  out = nullptr;
  if (colon == std::string_view::npos) {
    // A bare name climbs from `from` until some node offers the action; with a path, only the node
    // at that path is asked.
    for (Node* node = from; node && !out; node = node->Parent()) out = FindAction(*node, text);
  } else {
    out = FindAction(FindNode(value, text.substr(0, colon), from), text.substr(colon + 1));
  }
  if (!out) value.Fail(fmt::format("no action \"{}\"", text));
}

void Read(const Content& value, Ref<Node>& out, Node* from) { out = FindNode(value, value.AsText(), from); }

}  // namespace engine
