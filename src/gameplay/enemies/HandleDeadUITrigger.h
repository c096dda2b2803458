#pragma once

#include "core/Basics.h"

namespace game {

/// A kill volume, such as the lava: whoever falls into it bursts.
class HandleDeadUITrigger final : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
