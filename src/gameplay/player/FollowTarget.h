#pragma once

#include "core/Basics.h"

namespace game {

/// Keeps its node on a point of another, without taking that one's rotation.
class FollowTarget final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void SetTarget(Node* value) { target = value; }
  void SetTarget(Node* value, const Vec3& localPoint);

 private:
  void OnStep() override;

  Ref<Node> target;
  Vec3 offset;  ///< In the target's space.
};

}  // namespace game
