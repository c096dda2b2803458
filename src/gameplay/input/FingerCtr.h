#pragma once

#include "core/Basics.h"

namespace game {

/// Gives its node a full set of recognisers, and lets every touch through to them. That replaces the player's touch
/// filter, so the game's own scene has none.
class FingerCtr final : public Component {
 public:
  static inline Ref<FingerCtr> Singleton;  ///< Set on starting.

  /// Recognisers that the node has already keep their settings.
  void InitFinger();

 private:
  void OnStart() override { InitFinger(); }
};

}  // namespace game
