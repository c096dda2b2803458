/*
 * Keeps the frame's calls in order while callbacks change the tree. Components wait in `unstarted`
 * for their `OnStart`, and each phase has a list that `Run` walks by index and prunes only
 * afterwards. The lists hold `Ref`s, so an entry whose component is gone is skipped. Destruction
 * tells the components first, through `Retire`, and only then takes the node out of the tree.
 */
#include "engine/scene/Scene.h"

#include <bit>

namespace engine {

Scene::Scene() : root(new Node("", nullptr)) { root->active = true; }

Scene::~Scene() = default;

Node* Scene::Find(std::string_view name) const {
  return root->FindIf([name](const Node& node) { return node.Name() == name; }, Inactive::Skip);
}

void Scene::Broadcast(const Delegate<void(Component&)>& notice) const {
  // Collected first, so that a notice which changes the tree does not disturb the walk.
  std::vector<Node*> nodes;
  root->Walk([&nodes](Node& node) { nodes.push_back(&node); }, Inactive::Skip);
  for (Node* node : nodes) Notify(*node, notice);
}

int Scene::NodeCount() const {
  int count = 0;
  // The root has no parent, so it is not counted.
  root->Walk([&count](const Node& node) { count += node.parent ? 1 : 0; });
  return count;
}

void Scene::StartPending() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert): starting one may add more.
    Component* component = unstarted[i].Get();
    // The flag is set before `OnStart` runs, so a component listed twice, or one whose start
    // fails, is not started again.
    if (!component || !component->running || std::exchange(component->started, true)) continue;
    Guarded([component] { component->OnStart(); });
  }
  unstarted.clear();
}

void Scene::RunStep() { Run(Component::kStep, &Component::OnStep); }

void Scene::RunFrame() { Run(Component::kFrame, &Component::OnFrame); }

void Scene::RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }

void Scene::DestroyDoomed() {
  while (!doomedNodes.empty()) {
    // The list is emptied before its nodes are destroyed, so nodes doomed by callbacks collect in
    // a fresh one for the next pass.
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
}

void Scene::Clear() {
  // Everything hears of its end while all else still stands.
  Retire(*root);
  while (root->ChildCount() > 0) DestroyNow(root->Child(root->ChildCount() - 1));
}

void Scene::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(&component);
  for (const Component::Phase phase : {Component::kStep, Component::kFrame, Component::kLateFrame}) {
    // The `listed` bit keeps a component from entering a list twice when it stops and runs again
    // before `Run` has pruned it.
    if (!(component.phases & phase) || (component.listed & phase)) continue;
    component.listed |= phase;
    ListOf(phase).emplace_back(&component);
  }
}

void Scene::Run(Component::Phase phase, Hook hook) {
  StartPending();
  std::vector<Ref<Component>>& list = ListOf(phase);
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->running && component->started) Guarded([=] { (component->*hook)(); });
  }
  std::erase_if(list, [phase](const Ref<Component>& component) {
    if (component && component->running && (component->phases & phase)) return false;
    if (component) component->listed &= ~phase;
    return true;
  });
}

std::vector<Ref<Component>>& Scene::ListOf(Component::Phase phase) {
  // A phase is a single bit, and its position is the index: 4 has two trailing zeros and gives
  // list 2.
  return phaseLists[static_cast<std::size_t>(std::countr_zero(unsigned{phase}))];
}

void Scene::Retire(Node& node) {
  // A callback may add nodes and components, or rescue a child, so go on until a pass finds nothing left to tell.
  for (std::vector<Ref<Component>> waiting;; waiting.clear()) {
    node.Walk([&waiting](const Node& each) {
      for (const auto& component : each.components) {
        if (!component->retired) waiting.emplace_back(component.get());
      }
    });
    if (waiting.empty()) return;
    for (const Ref<Component>& component : waiting) {
      // An earlier callback may have destroyed this component or moved its node out of the doomed
      // tree.
      if (component && component->node().IsInside(node)) component->Retire();
    }
  }
}

void Scene::DestroyNow(Node& node) {
  Retire(node);
  node.Detach().reset();
}

}  // namespace engine
