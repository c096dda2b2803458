#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Basics.h"

namespace game {

/// The points on the player that things can be hung on.
class RoleHangPos final : public Component {
 public:
  static bool IsHangPoint(const Node& node) { return node.Name().starts_with("pos"); }

  /// The hand of a skin's model: its first hang point. Null without a model or such a point.
  static Node* FindWeaponPos(Node* role) { return role ? role->FindIf(IsHangPoint) : nullptr; }

  /// Records the children of `trans` as the points that are the same for every skin.
  void UpdateRoleStaticPos(const Node& trans);
  Node* GetStaticPos(std::string_view posName) const;

 private:
  std::map<std::string, Ref<Node>, std::less<>> staticHang;
};

}  // namespace game
