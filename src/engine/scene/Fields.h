#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/content/Assets.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Layers.h"

namespace engine {

// `Read(value, out, from)` converts one content value, or throws a `ContentError`. `from` is the node that paths to
// other nodes start at. To teach it a new type, give the type `DeclareFields`, or overload `Read` beside it.

/// Reads the members of a content object into the members of a component or record.
class Fields {
 public:
  explicit Fields(const Content& object, Node* from = nullptr);

  /// A field that keeps its value when content leaves it out.
  template <class T>
  void Add(std::string_view name, T& field) {
    if (const std::optional<Content> value = Take(name)) Read(*value, field, from);
  }

  /// A field that content must give.
  template <class T>
  void Require(std::string_view name, T& field) {
    Take(name);
    Read(object[name], field, from);
  }

  /// A field that the caller reads by itself.
  std::optional<Content> Take(std::string_view name);

  /// The object being read, for failing with its place.
  const Content& Source() const { return object; }

  /// Throws if the object has a member that nobody asked for.
  void Finish() const;

 private:
  Content object;
  Node* from;
  std::vector<Content::Member> unread;
};

/// Collects what a component offers to buttons, looking for the one action that content named.
class Actions {
 public:
  Actions(Component& owner, std::string_view wanted) : owner(&owner), wanted(wanted) {}

  /// `action` is a method of the component, or a lambda.
  template <class T>
  void Add(std::string_view name, void (T::*action)()) {
    if (name == wanted) found = {static_cast<T*>(owner), action};
  }
  void Add(std::string_view name, Callback action) {
    if (name == wanted) found = {owner, std::move(action)};
  }

  const Handler<>& Found() const { return found; }

 private:
  Component* owner;
  std::string_view wanted;
  Handler<> found;
};

void Read(const Content& value, bool& out, Node* from = nullptr);
void Read(const Content& value, int& out, Node* from = nullptr);
void Read(const Content& value, float& out, Node* from = nullptr);
void Read(const Content& value, double& out, Node* from = nullptr);
void Read(const Content& value, std::string& out, Node* from = nullptr);

/// A list of numbers, or one number for every axis.
void Read(const Content& value, Vec2& out, Node* from = nullptr);
void Read(const Content& value, Vec3& out, Node* from = nullptr);
void Read(const Content& value, Vec4& out, Node* from = nullptr);

/// Euler angles.
void Read(const Content& value, Quat& out, Node* from = nullptr);

/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void Read(const Content& value, Color& out, Node* from = nullptr);
void Read(const Content& value, LayerMask& out, Node* from = nullptr);

/// "path:Action", an action of a component on the node at that path; or "Action", on this node or the nearest above.
void Read(const Content& value, Handler<>& out, Node* from);

/// A path as `Node::Find` takes it. It may begin with "@name": the nearest node of that name, looked for below this
/// node, then below its parent, and so on up to the root of the template.
void Read(const Content& value, Ref<Node>& out, Node* from);

/// The path of the node that carries the component.
template <std::derived_from<Component> T>
void Read(const Content& value, Ref<T>& out, Node* from) {
  Ref<Node> holder;
  Read(value, holder, from);
  out = holder->Get<T>();
  if (!out) value.Fail("that node lacks the component that is needed here");
}

/// A path, or an inline description.
template <class T>
void Read(const Content& value, Asset<T>& out, Node* /*from*/ = nullptr) {
  out = value.Store().Resolve<T>(value);
}

/// One of the enumeration's `EnumNames`, or the number when it has none.
template <class T>
requires std::is_enum_v<T>
void Read(const Content& value, T& out, Node* /*from*/ = nullptr) {
  if constexpr (requires { EnumNames(out); }) {
    std::string known;
    for (const auto& each : EnumNames(out)) {
      if (each.name == value.AsText()) {
        out = each.value;
        return;
      }
      known.append(" ").append(each.name);
    }
    value.Fail("expected one of:" + known);
  } else {
    out = static_cast<T>(value.AsInt());
  }
}

template <class T>
requires requires(T& record, Fields& fields) { record.DeclareFields(fields); }
void Read(const Content& value, T& out, Node* from = nullptr) {
  Fields fields(value, from);
  out.DeclareFields(fields);
  fields.Finish();
}

template <class T>
void Read(const Content& value, std::optional<T>& out, Node* from = nullptr) {
  Read(value, out.emplace(T{}), from);
}

template <class T>
void Read(const Content& value, std::vector<T>& out, Node* from = nullptr) {
  out.clear();
  for (const Content& item : value.Items()) Read(item, out.emplace_back(), from);
}

template <class T, std::size_t N>
void Read(const Content& value, std::array<T, N>& out, Node* from = nullptr) {
  const std::vector<Content> items = value.Items();
  if (items.size() != N) value.Fail("expected a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) Read(items[i], out[i], from);
}

template <class T, class Less>
void Read(const Content& value, std::map<std::string, T, Less>& out, Node* from = nullptr) {
  for (const Content::Member& member : value.Members()) Read(member.value, out[std::string(member.key)], from);
}

template <class T>
T ReadAs(const Content& value, Node* from = nullptr) {
  T out{};
  Read(value, out, from);
  return out;
}

}  // namespace engine
