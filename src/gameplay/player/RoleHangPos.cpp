/*
 * Indexes a node's direct children by name for later lookup; a repeated name keeps the child
 * recorded last, and a further call adds to what is already there.
 */
#include "gameplay/player/RoleHangPos.h"

#include "core/extensions/DictionaryEx.h"
#include "engine/scene/ComponentClass.h"

namespace game {

namespace {
const engine::ComponentClass<RoleHangPos> kClass("RoleHangPos");
}

void RoleHangPos::UpdateRoleStaticPos(const Node& trans) {
  for (Node* point : trans.Children()) staticHang[point->Name()] = point;
}

Node* RoleHangPos::GetStaticPos(std::string_view posName) const { return DictionaryEx::Get(staticHang, posName).Get(); }

}  // namespace game
