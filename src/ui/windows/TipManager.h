#pragma once

#include <string_view>

#include "core/Basics.h"

namespace game {

/// Passing tips on the canvas, each a copy of the child "oneTipGo".
class TipManager final : public Component {
 public:
  static inline Ref<TipManager> instance;  ///< Set on waking.

  void ShowTip(std::string_view msg) const;

 private:
  void OnWake() override;

  Ref<Node> oneTipGo;
};

}  // namespace game
