/*
 * Rebuilds the assigned navigation surface shortly after this component is enabled or disabled.
 * The two callbacks share one rebuild method and differ in their wait, 0.1 seconds after enabling
 * and 0.2 after disabling.
 */
#include "gameplay/traps/TrapNavRebuild.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<TrapNavRebuild> kClass("TrapNavRebuild");

constexpr float kDelayAfterEnable = 0.1F;
constexpr float kDelayAfterDisable = 0.2F;

}  // namespace

void TrapNavRebuild::DeclareFields(Fields& fields) { fields.Add("surface", surface); }

void TrapNavRebuild::OnEnable() {
  After(kDelayAfterEnable, [this] { RebuildSurface(); });
}

void TrapNavRebuild::OnDisable() {
  After(kDelayAfterDisable, [this] { RebuildSurface(); });
}

void TrapNavRebuild::RebuildSurface() const {
  if (!surface) return;
  surface->Rebuild();
  LogError("RebuildSurface");
}

}  // namespace game
