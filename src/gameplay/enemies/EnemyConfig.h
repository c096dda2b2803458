#pragma once

#include <string>

#include "core/Basics.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"

namespace game {

/// What sets one kind of enemy apart. `Enemy::Init` reads it.
class EnemyConfig final : public Component {
 public:
  static constexpr int kLeastLostTargetDistance = 12;

  void DeclareFields(Fields& fields) override;

  bool isAIMoveBack = false;  ///< Goes round the weapon, for the player's back.
  float slowDownSpeed = 0;    ///< What it takes off the player's speed while it clings to the weapon.
  float highSpeeMonster = 0;  ///< Its speed, if above 0.
  std::string dieEftName = "effect_die_01";
  engine::Asset<engine::AudioClip> hitSound;  ///< Heard when a blow sends it flying.
  int lostTargetDistance = kLeastLostTargetDistance;

 private:
  void OnStart() override { SetEnabled(false); }
};

}  // namespace game
