#pragma once

#include "core/Basics.h"

namespace game {

/// Keeps a part of the held weapon at the player's feet, facing ahead, however the clips swing the hand that holds it.
/// That way a weapon's reach does not depend on its animation.
class AlignWithPlayer final : public Component {
 private:
  void OnStep() override { Align(); }
  void OnLateFrame() override { Align(); }
  void Align() const;
};

}  // namespace game
