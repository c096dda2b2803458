/*
 * Indexes the hang points of a weapon model by node name, so that they can be looked up without
 * another walk.
 */
#include "gameplay/weapons/WeaponHangPos.h"

#include "core/extensions/DictionaryEx.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/player/RoleHangPos.h"

namespace game {

namespace {
const engine::ComponentClass<WeaponHangPos> kClass("WeaponHangPos");
}

void WeaponHangPos::UpdateHangPos(Node& trans) {
  trans.Walk([this](Node& each) {
    // Of two points with one name, the later stays.
    if (RoleHangPos::IsHangPoint(each)) hang[each.Name()] = each;
  });
}

Node* WeaponHangPos::GetHangPos(std::string_view posName) const { return DictionaryEx::Get(hang, posName).Get(); }

}  // namespace game
