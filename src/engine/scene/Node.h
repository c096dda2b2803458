#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/content/Content.h"

namespace engine {

class Component;

/// Whether a search also looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when a node changes parent.
enum class Keep { World, Local };

/// A named transform in the scene's tree, carrying components. Its parent owns it.
/// Nodes are destroyed only between frames, so a `Node*` is good for the rest of the frame; keep a `Ref` for longer.
class Node final : public Object {
 public:
  ~Node() override;

  /// A new, active, empty node under `parent` or at the top of the scene.
  static Node& Create(std::string_view name, Node* parent = nullptr);

  /// A fresh copy of this node as its template describes it, under the same parent; null if no template made it.
  Node* Clone() const;

  /// Destroys the node, with what is below it then, at the end of the frame. Until then it works as before.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsDoomed() const { return doomed; }

  const std::string& Name() const { return name; }
  void SetName(std::string_view value) { name = value; }
  const std::string& Tag() const { return tag; }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// The names from the top of the scene down to this node, joined by '/'.
  std::string Path() const;

  // Activation. A node is active when it and all its ancestors are switched on.

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActive() const { return active; }

  /// Wakes, enables or disables the components of the subtree before it returns.
  void SetActive(bool value);

  // The tree.

  /// Null at the top of the scene.
  Node* Parent() const { return parent && parent->parent ? parent : nullptr; }

  /// Becomes the last child of `newParent`, or goes to the top of the scene. Throws if that is in its own subtree.
  void SetParent(Node* newParent, Keep keep = Keep::World);
  bool IsInside(const Node& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }

  /// A copy of the list, so the children may be moved or destroyed while it is walked.
  std::vector<Node*> Children() const;

  /// The node at a path of child names ("pushPos/pushObj", "../door"), active or not; null when there is none.
  Node* Find(std::string_view path);

  /// As `Find`, for a node that must be there: throws, naming both.
  Node& At(std::string_view path);

  /// The first node of the subtree, this one included and depth first, that passes the test.
  template <class Test>
  Node* FindIf(const Test& test, Inactive inactive = Inactive::Include) {
    if (test(*this)) return this;
    for (int i = 0; i < ChildCount(); ++i) {
      Node& child = Child(i);
      if (!child.activeSelf && inactive == Inactive::Skip) continue;
      if (Node* found = child.FindIf(test, inactive)) return found;
    }
    return nullptr;
  }

  /// Visits the subtree, this node included, depth first.
  template <class Visit>
  void Walk(const Visit& visit, Inactive inactive = Inactive::Include) {
    FindIf([&](Node& each) { return visit(each), false; }, inactive);
  }

  // Components.

  /// Adds a component; on an active node it has woken by the time this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }

  Component& Attach(std::unique_ptr<Component> component);

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components[static_cast<std::size_t>(index)]; }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  bool Has() const {
    return Get<T>() != nullptr;
  }

  /// As `Get`, for a component that must be there: throws, naming both.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// The first `T` on this node or below it.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) {
    const Node* holder = FindIf([](const Node& each) { return each.Has<T>(); }, inactive);
    return holder ? holder->Get<T>() : nullptr;
  }

  /// Every `T` on this node or below it.
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    const auto collect = [&all](const Node& each) {
      for (const auto& component : each.components) {
        if (T* found = As<T>(component.get())) all.push_back(found);
      }
    };
    Walk(collect, inactive);
    return all;
  }

  /// The nearest `T` on this node or above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }

  // The transform. Without "Local" in its name, a value is in world space.

  const Vec3& LocalPosition() const { return local.position; }
  const Quat& LocalRotation() const { return local.rotation; }
  const Vec3& LocalScale() const { return local.scale; }
  Vec3 LocalEuler() const { return ToEuler(local.rotation); }
  void SetLocalPosition(const Vec3& value);
  void SetLocalRotation(const Quat& value);
  void SetLocalScale(const Vec3& value);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetPosition(const Vec3& value);
  void SetRotation(const Quat& value);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

  /// Scales multiply axis by axis down the tree, so nothing is ever sheared.
  Vec3 Scale() const { return World().scale; }
  Mat4 Matrix() const { return Compose(Position(), Rotation(), Scale()); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns about the node's own axes.
  void Rotate(const Quat& turn) { SetLocalRotation(glm::normalize(local.rotation * turn)); }
  void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

  /// Points take position, rotation and scale; directions only rotation.
  Vec3 PointToWorld(const Vec3& point) const { return Position() + Rotation() * (Scale() * point); }
  Vec3 PointToLocal(const Vec3& point) const;
  Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
  Vec3 DirectionToLocal(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

  /// Differs from its last reading whenever the node has been moved since, directly or through an ancestor.
  std::uint32_t TransformVersion() const {
    World();
    return transformVersion;
  }

 private:
  friend class Component;
  friend class Scene;
  friend class Template;

  struct Transform {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  Node(std::string_view name, Node* parent);

  template <class T, class Base>
  static T* As(Base* component) {
    if constexpr (std::is_final_v<T>) {
      // Far cheaper than a failing dynamic_cast, and sound because game and engine are one binary.
      return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  const Transform& World() const {
    if (moved) UpdateWorld();
    return world;
  }

  Node& AddChild(std::string_view childName);
  std::unique_ptr<Node> Detach();
  void UpdateWorld() const;
  void MarkMoved();
  void RefreshActive();
  void SpreadActive(bool value, std::vector<Ref<Component>>& affected);
  [[noreturn]] void ThrowMissing(const std::type_info& componentClass) const;

  Transform local;
  mutable Transform world;
  mutable std::uint32_t transformVersion = 0;
  mutable bool moved = true;  ///< `world` is stale, here and in the whole subtree.
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  int layer = 0;
  Node* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> children;
  std::string name;
  std::string tag;
  std::optional<Content> description;  ///< What a template built this node from.
};

}  // namespace engine
