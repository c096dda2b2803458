#pragma once

#include <string_view>

/// The clips of figures. The player's carry the held weapon's suffix as well: "walk_hammer".
namespace game::RoleAnimName {

constexpr std::string_view idle = "idle";
constexpr std::string_view walk = "walk";
constexpr std::string_view run = "run";
constexpr std::string_view down = "down";
constexpr std::string_view crouch = "crouch";
constexpr std::string_view beHit = "beHit";
constexpr std::string_view hitback = "hitback";
constexpr std::string_view struggle = "struggle";
constexpr std::string_view attack = "attack";
constexpr std::string_view skill = "skill";

}  // namespace game::RoleAnimName
