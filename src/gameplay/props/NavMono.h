#pragma once

#include "core/Basics.h"

namespace game {

/// Builds the navigation surface on its node, once the zone has been put in its place.
class NavMono final : public Component {
 private:
  void OnStart() override;
};

}  // namespace game
