#pragma once

#include "core/Basics.h"

namespace game {

/// A floor that enemies keep off while the player stands on it: they gather at a point outside, across from the player.
class SafeAreaTrigger final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  Ref<Node> safeAreaTarget;  ///< By default the child of that name.
  bool isFollow = false;
};

}  // namespace game
