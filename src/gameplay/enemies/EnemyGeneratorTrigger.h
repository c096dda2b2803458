#pragma once

#include "gameplay/enemies/EnemyNodeGenerator.h"

namespace game {

/// An ambush: its groups spawn, ready to fight, when something first enters its collider.
class EnemyGeneratorTrigger final : public EnemyNodeGenerator {
 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Collider> col;
};

}  // namespace game
