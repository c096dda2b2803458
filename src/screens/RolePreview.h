#pragma once

#include <string>
#include <string_view>

#include "core/Basics.h"

namespace game {

struct t_skinBean;
struct t_weaponBean;

/// How the shop and the new weapon's offer pose the hero.
namespace RolePreview {

/// The name of the model that shows a weapon off, where its plain one fights.
std::string ShowModelOf(const t_weaponBean& weapon);

/// Null when the table lacks it.
const t_skinBean* EquippedSkin();

/// Turns a model to the viewer, and plays the clip `anim` + `weaponAnim` if it has one. Says whether it has.
bool Pose(Node& role, std::string_view anim, std::string_view weaponAnim);

/// Puts a weapon into the model's hand.
void Arm(Node& role, Node& weapon);

}  // namespace RolePreview
}  // namespace game
