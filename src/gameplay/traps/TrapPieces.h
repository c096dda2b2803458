#pragma once

#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "engine/animation/ClipPlayer.h"

// What the switched and the periodic trap have in common. A trap may do without any box or clip player.

namespace game {

/// Switches a trap's boxes: the nodes that hurt, or that show its state.
void SetObjActive(const Ref<Node>& box, const std::vector<Ref<Node>>& boxes, bool active);

/// Plays a clip from its start; for an empty name, the player's default clip if it has one.
void PlayTrapClip(const Ref<engine::ClipPlayer>& player, std::string_view name);

}  // namespace game
