/*
 * Finds components by their class name, which is compared exactly, and attaches one when asked and
 * none is there.
 */
#include "core/extensions/NodeExtension.h"

#include "engine/scene/ComponentClass.h"
#include "engine/scene/Layers.h"

namespace game::NodeExtension {

Component* GetOrAddComponent(Node& node, std::string_view className) {
  if (Component* found = GetComponentByName(node, className)) return found;
  std::unique_ptr<Component> made = engine::MakeComponent(className);
  // MakeComponent gives null for a name it does not know; otherwise the node takes over the new
  // component through the moved pointer.
  return made ? &node.Attach(std::move(made)) : nullptr;
}

Component* GetComponentByName(const Node& node, std::string_view className) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    if (node.ComponentAt(i).ClassName() == className) return &node.ComponentAt(i);
  }
  return nullptr;
}

Component* GetComponentInChildByName(const Node& node, std::string_view className) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    // The first match in child order wins; the node's own components are not looked at.
    if (Component* found = GetComponentByName(node.Child(i), className)) return found;
  }
  return nullptr;
}

void SetLayer(Node& node, std::string_view layerName, bool isCycle) {
  const int layer = engine::LayerNamed(layerName);
  node.SetLayer(layer);
  if (isCycle) node.Walk([layer](Node& each) { each.SetLayer(layer); });
}

}  // namespace game::NodeExtension
