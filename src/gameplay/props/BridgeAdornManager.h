#pragma once

#include "core/Basics.h"

namespace game {

struct t_levelBean;

/// Dresses a bridge, whenever it is shown, with the adornment of the level being played.
class BridgeAdornManager final : public Component {
 public:
  /// A generated level borrows the row of a hand-made one. Null when the table has nothing to offer.
  static const t_levelBean* GetLevelBean(int level);
  static int GetRandomLevel();

 private:
  void OnEnable() override;

  Ref<Node> obj;
};

}  // namespace game
