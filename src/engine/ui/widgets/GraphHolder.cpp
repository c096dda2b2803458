/*
 * Hosts a scene node under a mount node of its own and draws it at the widget's pivot. Hosting
 * moves the node's whole subtree to the UI layer and records the former layers, which `Release`
 * uses to put them back.
 */
#include "engine/ui/widgets/GraphHolder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

void GraphHolder::Dispose() {
  if (Node* node = Release()) node->Destroy();
  if (mount) mount->Destroy();
  Widget::Dispose();
}

void GraphHolder::DeclareFields(Fields& fields) {
  Widget::DeclareFields(fields);
  fields.Add("turn", turn);
}

void GraphHolder::Host(Node& node) {
  // Comes before the layers are recorded, so hosting the same node again does not record the UI
  // layer as its former one.
  Release();
  if (!mount) mount = Node::Create("GraphHolder");
  mount->SetLocalRotation(turn);
  node.SetParent(mount.Get(), Keep::Local);
  node.Walk([this](Node& each) {
    formerLayers.emplace_back(each, each.Layer());
    each.SetLayer(kUiLayer);
  });
}

Node* GraphHolder::Hosted() const {
  return mount && mount->ChildCount() > 0 && !mount->Child(0).IsDoomed() ? &mount->Child(0) : nullptr;
}

Node* GraphHolder::Release() {
  // Looked up before the children are detached below. A doomed child is detached too, but not
  // returned.
  Node* node = Hosted();
  for (const auto& [each, layer] : formerLayers) {
    // What was taken away may be on show in another holder by now.
    if (each && each->Layer() == kUiLayer && (!each->IsActive() || (mount && each->IsInside(*mount)))) {
      each->SetLayer(layer);
    }
  }
  formerLayers.clear();
  while (mount && mount->ChildCount() > 0) mount->Child(0).SetParent(nullptr, Keep::Local);
  return node;
}

void GraphHolder::Paint(Painter& painter, const Pen& pen) {
  if (Node* node = Hosted(); node && node->IsActive()) {
    painter.DrawModel(pen.Within(Affine::Moving(Pivot() * Size())), *node);
  }
}

}  // namespace engine
