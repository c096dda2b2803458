#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Basics.h"
#include "engine/base/TypeName.h"

/// Ways to reach a node's components.
namespace game::NodeExtension {

template <class T>
T& GetOrAddComponent(Node& node) {
  T* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

/// The same by the name that the class is registered under; null when there is no such class.
Component* GetOrAddComponent(Node& node, std::string_view className);

/// Logs when there is none.
template <class T>
T* GetComponent(const Node& node) {
  T* found = node.Get<T>();
  if (!found) LogError("{}can not find component : {}", node.Name(), engine::TypeName(typeid(T)));
  return found;
}

/// The components that implement an abstract class.
template <class Interface>
std::vector<Interface*> GetInterfaces(const Node& node) {
  std::vector<Interface*> all;
  if (!std::is_abstract_v<Interface>) {
    LogError("{}: is not an actual interface!", engine::TypeName(typeid(Interface)));
    return all;
  }
  for (int i = 0; i < node.ComponentCount(); ++i) {
    if (auto* found = dynamic_cast<Interface*>(&node.ComponentAt(i))) all.push_back(found);
  }
  return all;
}

template <class Interface>
Interface* GetInterface(const Node& node) {
  const std::vector<Interface*> all = GetInterfaces<Interface>(node);
  return all.empty() ? nullptr : all.front();
}

/// At the end of the frame.
template <class T>
void RemoveComponent(Node& node) {
  if (T* found = node.Get<T>()) found->Destroy();
}

template <class T>
void RemoveComponentImmediate(Node& node) {
  if (T* found = node.Get<T>()) found->DestroyNow();
}

Component* GetComponentByName(const Node& node, std::string_view className);

/// Looks only at the direct children.
Component* GetComponentInChildByName(const Node& node, std::string_view className);

inline std::vector<Node*> GetChilds(const Node& node) { return node.Children(); }

/// With `isCycle`, for the whole subtree.
void SetLayer(Node& node, std::string_view layerName, bool isCycle);

}  // namespace game::NodeExtension
