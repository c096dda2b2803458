/*
 * Copies the player's position and rotation to this node in both the step and the late frame,
 * doing nothing without a player.
 */
#include "gameplay/weapons/AlignWithPlayer.h"

#include "engine/scene/ComponentClass.h"
#include "gameplay/player/Player.h"

namespace game {

namespace {
const engine::ComponentClass<AlignWithPlayer> kClass("AlignWithPlayer");
}

void AlignWithPlayer::Align() const {
  if (!Player::Singleton) return;
  const Node& player = Player::Singleton->node();
  node().SetPosition(player.Position());
  node().SetRotation(player.Rotation());
}

}  // namespace game
