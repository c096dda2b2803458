#pragma once

#include <string>

#include "core/Basics.h"

namespace game {

/// What the player's template may choose about its presentation.
class PlayerConfig final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  std::string dieEftName = "effect_die_01";
};

}  // namespace game
