#pragma once

#include "core/Basics.h"
#include "gameplay/Layers.h"

namespace game {

/// A piece of ground. An enemy that leaves the last of them falls.
class DeadTrigger final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  float dis = 4;  ///< How far below the enemy other ground still saves it.
  engine::LayerMask groundMask = kGroundMask;
};

/// Marks for level designers; the game makes nothing of them.
class FallEnemyGround final : public Component {};
class NoGroundTag final : public Component {};

}  // namespace game
