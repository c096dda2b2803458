#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

/// Takes whoever stands on a moving bridge along, by making them its children for the ride.
class BridgeSetParent final : public Component {
 private:
  struct Rider {
    Ref<Node> body;
    Ref<Node> home;  ///< The parent to go back to.
  };

  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  std::vector<Rider>::iterator Find(Node& body);
  void Remember(Node& body, const Ref<Node>& home);

  std::vector<Rider> dict;
};

}  // namespace game
