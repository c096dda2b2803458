/*
 * Maintains the node tree: ownership, activation and transforms. A parent owns its children, so
 * moving a node hands its `unique_ptr` from one list to another. World transforms are lazy: a
 * change marks the subtree stale, and the next read recomputes from the parent down. Activation
 * first spreads through the subtree and then notifies the components, while destruction is only
 * queued on the scene.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

/// Along an axis that is scaled to nothing, every local value means the same; zero will do.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

Node::Node(std::string_view name, Node* parent) : parent(parent), name(name) {}

Node::~Node() = default;

Node& Node::Create(std::string_view name, Node* parent) {
  Node& node = (parent ? *parent : TheScene().Root()).AddChild(name);
  // A node starts out inactive; this takes on the parent's state.
  node.RefreshActive();
  return node;
}

Node* Node::Clone() const { return description ? Template(*description).Instantiate(Parent()) : nullptr; }

void Node::Destroy() {
  // The flag keeps a second call from queuing the node twice.
  if (!std::exchange(doomed, true)) TheScene().doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  // On the scene's root, so that cancelling the node's own tweens does not save it.
  Tween().Delay(*this, seconds, [this] { Destroy(); }).On(TheScene().Root());
}

std::string Node::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void Node::SetActive(bool value) {
  activeSelf = value;
  RefreshActive();
}

void Node::SetParent(Node* newParent, Keep keep) {
  Node& target = newParent ? *newParent : TheScene().Root();
  // Naming the current parent changes nothing, not even the order among siblings.
  if (&target == parent) return;
  // `IsInside` counts the node itself, so this also stops a node from becoming its own parent,
  // which would make a cycle of ownership.
  if (target.IsInside(*this)) throw std::logic_error(fmt::format("{} cannot go under {}", Path(), target.Path()));

  // Must run before the move, while the world values still come from the old parent. With no
  // rotation, a node at world x 10 going under a target at x 4 with scale 2 gets local x (10 - 4)
  // / 2 = 3.
  if (keep == Keep::World) {
    local = {target.PointToLocal(Position()), glm::normalize(Inverse(target.Rotation()) * Rotation()),
             Unscale(Scale(), target.Scale())};
  }
  // `Detach` searches the list of the current parent, so `parent` may change only afterwards.
  target.children.push_back(Detach());
  parent = &target;
  MarkMoved();
  RefreshActive();
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Node* Node::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Node* next = step == "." ? this : step == ".." ? Parent() : nullptr;
  // The first child with a matching name is taken for good: if the rest of the path fails below
  // it, a later sibling of the same name is not tried.
  for (std::size_t i = 0; !next && i < children.size(); ++i) {
    if (children[i]->name == step) next = children[i].get();
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node& Node::At(std::string_view path) {
  Node* found = Find(path);
  if (!found) throw ContentError(fmt::format("{} has no child \"{}\"", Path(), path));
  return *found;
}

void Node::SetLocalPosition(const Vec3& value) {
  // Storing an equal value leaves the subtree's cached transforms and versions alone.
  if (std::exchange(local.position, value) != value) MarkMoved();
}

void Node::SetLocalRotation(const Quat& value) {
  if (std::exchange(local.rotation, value) != value) MarkMoved();
}

void Node::SetLocalScale(const Vec3& value) {
  if (std::exchange(local.scale, value) != value) MarkMoved();
}

void Node::SetPosition(const Vec3& value) { SetLocalPosition(parent->PointToLocal(value)); }

void Node::SetRotation(const Quat& value) { SetLocalRotation(Inverse(parent->Rotation()) * value); }

// Undoes `PointToWorld` in reverse order: position, then rotation, then scale.
Vec3 Node::PointToLocal(const Vec3& point) const { return Unscale(DirectionToLocal(point - Position()), Scale()); }

Node& Node::AddChild(std::string_view childName) { return *children.emplace_back(new Node(childName, this)); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Set before `Wake`, since the component's callbacks may call `node()`.
  added.host = this;
  added.Wake();
  added.Refresh();
  return added;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

// Reading the parent through `World()` brings stale ancestors up to date first. The scene's root
// has no parent and keeps the `world` it has.
void Node::UpdateWorld() const {
  if (parent) {
    const Transform& above = parent->World();
    world = {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
             above.scale * local.scale};
  }
  moved = false;
  ++transformVersion;
}

void Node::MarkMoved() {
  // Can stop here because a stale node's subtree is already stale: refreshing any node refreshes
  // its ancestors first, so no fresh node sits below a stale one.
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

void Node::RefreshActive() {
  const bool wanted = activeSelf && parent->active;
  if (wanted == active) return;

  // The whole subtree changes before any component hears of it. A callback may change it again, so each component
  // acts on the state that it finds at its turn.
  std::vector<Ref<Component>>& affected = TheScene().activating;
  // The scene's list is shared and works as a stack: a callback that changes activation appends
  // its own entries past `end` and trims them before returning. Indices are used because such
  // growth may reallocate the vector.
  const std::size_t first = affected.size();
  SpreadActive(wanted, affected);
  const std::size_t end = affected.size();
  // One full pass per notice, so the whole batch wakes before any of it is refreshed.
  for (const auto notice : {&Component::Wake, &Component::Refresh}) {
    for (std::size_t i = first; i < end; ++i) {
      // An earlier callback may have removed this component, in which case its `Ref` gives null.
      if (Component* component = affected[i].Get()) (component->*notice)();
    }
  }
  affected.resize(first);
}

void Node::SpreadActive(bool value, std::vector<Ref<Component>>& affected) {
  active = value;
  for (const auto& component : components) affected.emplace_back(component.get());
  for (const auto& child : children) {
    // Below a child that is switched off everything is inactive already and stays so, whichever
    // way the ancestor changes.
    if (child->activeSelf) child->SpreadActive(value, affected);
  }
}

void Node::ThrowMissing(const std::type_info& componentClass) const {
  throw ContentError(fmt::format("{} has no {}", Path(), TypeName(componentClass)));
}

}  // namespace engine
