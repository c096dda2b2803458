#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Basics.h"

namespace game {

/// The points on the held weapon that things can be hung on.
class WeaponHangPos final : public Component {
 public:
  /// Records the hang points of a model.
  void UpdateHangPos(Node& trans);
  Node* GetHangPos(std::string_view posName) const;

 private:
  std::map<std::string, Ref<Node>, std::less<>> hang;
};

}  // namespace game
