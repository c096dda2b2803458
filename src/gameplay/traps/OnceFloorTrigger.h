#pragma once

#include "core/Basics.h"
#include "engine/physics/Body.h"
#include "engine/physics/Colliders.h"
#include "gameplay/traps/TrapFall.h"

namespace game {

/// A floor tile that shakes when the player steps on it, then drops away. A continue brings it back.
class OnceFloorTrigger final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Shaking, falling or gone.
  bool IsReadyDown() const { return isReadyDown; }

 private:
  void OnStart() override;
  void OnCollisionEnter(Collider& other) override;
  void OnGameContinue() { Reset(); }

  void StartFall();
  void Drop();
  void Vanish();
  void Reset();
  void SetFalling(bool falling) const;

  float delayFall = 0.8F;  ///< Seconds of warning.
  float time = 0.3F;       ///< Of one shake.
  float dis = 0.15F;       ///< The height of a shake.
  int count = 2;           ///< Of shakes.
  Ref<TrapFall> trapFall;  ///< Kills the enemies that stand on the tile as it drops.

  Ref<engine::Body> body;
  Ref<engine::MeshCollider> col;  ///< None when the tile has a collider of a simpler shape.
  Vec3 originPos;
  Quat originRotation;
  bool isReadyDown = false;
};

}  // namespace game
