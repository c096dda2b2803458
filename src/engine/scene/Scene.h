#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// The tree of all nodes, and the lists by which the frame reaches their components.
class Scene {
 public:
  Scene();
  ~Scene();

  /// The unnamed node above those at the top of the scene.
  Node& Root() const { return *root; }

  /// The first active node of this name, or null.
  Node* Find(std::string_view name) const;

  /// The first `T` in the scene, or null.
  template <class T>
  T* FindComponent(Inactive inactive = Inactive::Skip) const {
    return root->GetInChildren<T>(inactive);
  }

  /// Sends a notice, such as a change of focus, to the components of every active node.
  void Broadcast(const Delegate<void(Component&)>& notice) const;

  int NodeCount() const;

  // The frame's phases. Each first starts the components that are waiting to, and calls the rest in the order in which
  // they began to run.

  void StartPending();
  void RunStep();
  void RunFrame();
  void RunLateFrame();
  void DestroyDoomed();

  /// Destroys every node now.
  void Clear();

 private:
  friend class Component;
  friend class Node;

  using Hook = void (Component::*)();

  void Enlist(Component& component);
  void Run(Component::Phase phase, Hook hook);
  std::vector<Ref<Component>>& ListOf(Component::Phase phase);
  static void Retire(Node& node);
  static void DestroyNow(Node& node);

  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, 3> phaseLists;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> activating;  ///< A stack shared by nested activations, so that they allocate nothing.
};

inline Scene& TheScene() { return Service<Scene>(); }

}  // namespace engine
