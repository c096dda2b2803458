#pragma once

#include "core/Basics.h"

namespace game {

/// Adds up the fixed steps, for as long as a scene holds one.
class TimeCounter final : public Component {
 public:
  /// Seconds, counted on from 30.
  static float& time();

 private:
  void OnStep() override { time() += Time().Delta(); }
};

}  // namespace game
