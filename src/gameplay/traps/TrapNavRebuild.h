#pragma once

#include "core/Basics.h"
#include "engine/navigation/NavSurface.h"

namespace game {

/// Sits on a wall or floor that a trap switches, and has the enemies' paths follow it.
class TrapNavRebuild final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RebuildSurface() const;

  Ref<engine::NavSurface> surface;
};

}  // namespace game
