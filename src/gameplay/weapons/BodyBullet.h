#pragma once

#include "core/Basics.h"

namespace game {

/// Makes an enemy's body dangerous: while this is enabled, its touch knocks the player back.
class BodyBullet final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Enable(bool able) { SetEnabled(able); }
  void SetParent(Node* parent) const;

  float hitbackTime = 0.3F;  ///< Seconds that the player slides.
};

}  // namespace game
