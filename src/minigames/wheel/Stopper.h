#pragma once

#include "core/Basics.h"

namespace game {

/// The wheel's pointer. Each pin that meets it makes it tick and flick, and previews the piece that comes under it.
class Stopper final : public Component {
 public:
  static inline Ref<Stopper> ins;  ///< The first that wakes.

  void DeclareFields(Fields& fields) override;
  void OnContact2D(engine::Collider2D& other) override;

  bool isStop = true;  ///< Between spins it ignores the pins.

 private:
  void OnWake() override;
  void Flick(bool isBackwards);

  Ref<Node> flapper;  ///< The picture, which swings while the collider stays put.
};

}  // namespace game
