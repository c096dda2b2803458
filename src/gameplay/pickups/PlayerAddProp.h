#pragma once

#include "core/Basics.h"

namespace game {

class DataComponent;

/// A pick-up: whatever enters it collects the coins and green coins that its tags name.
class PlayerAddProp final : public Component {
 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<DataComponent> dataComp;
};

}  // namespace game
