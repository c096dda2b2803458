/*
 * Moves the node's subtree to the UI layer once, on waking; nodes that join later are not visited.
 */
#include "engine/ui/canvas/CanvasModel.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentClass.h"

namespace engine {
namespace {

const ComponentClass<CanvasModel> kClass("CanvasModel");

}  // namespace

void CanvasModel::OnWake() {
  node().Walk([](Node& each) { each.SetLayer(kUiLayer); });
}

}  // namespace engine
