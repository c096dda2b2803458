#pragma once

#include "core/Basics.h"

namespace game {

/// The chest room, where keys open chests for coins. Each time it is enabled, a new visit begins.
class Chest_Panel final : public Component {
 private:
  void OnWake() override;
  void OnEnable() override;
};

}  // namespace game
