/*
 * Looks for the surface on its own node at start, and does nothing when there is none.
 */
#include "gameplay/props/NavMono.h"

#include "engine/navigation/NavSurface.h"
#include "engine/scene/ComponentClass.h"

namespace game {
namespace {

const engine::ComponentClass<NavMono> kClass("NavMono");

}  // namespace

void NavMono::OnStart() {
  if (auto* surface = node().Get<engine::NavSurface>()) surface->Build();
}

}  // namespace game
