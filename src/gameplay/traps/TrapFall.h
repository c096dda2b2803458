#pragma once

#include "core/Basics.h"
#include "engine/navigation/NavSurface.h"

namespace game {

/// The volume that takes the enemies down with a falling tile.
class TrapFall final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void RebuildSurface() const;

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<engine::NavSurface> surface;
};

/// Readies a collider for a fall, or for being stood on.
class TrapFallManager final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void EnableFall() const { SetConvex(true); }
  void DisableFall() const;

 private:
  void SetConvex(bool convex) const;

  Ref<Collider> col;
};

}  // namespace game
