#pragma once

#include "core/Basics.h"

namespace game {

/// Makes a rescued hostage trail its place behind the player, ever faster until it has caught up.
class RescueFollowTarget final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// `place` is in the target's frame.
  void SetTarget(Node* value, const Vec3& place, bool follow);

 private:
  void OnStep() override;
  void Follow(const Vec3& place);
  void RandomMove();
  void ChangePos();

  Ref<Node> target;
  Vec3 offset;
  bool isFollow = true;

  // The chase. Speeds are the share of the remaining way covered in a second.
  int powCount = 1;
  float minSpeed = 1;
  float maxSpeed = 100;
  float followSmooth = 10;
  float maxDis = 1;  ///< From this far behind, it gains speed at the full rate.
  float curSpeed = 0;
  float addSpeed = 0;
  Vec3 prePos;  ///< Where the target was at the last step of the chase.

  // Waiting for a player who stands still.
  bool isIdle = true;   ///< Stands in its place instead of flitting about it.
  float smoothY = 250;  ///< Degrees of the bob a second.
  float maxY = 0.1F;
  bool isRandomMove = false;
  bool isFirstRandom = true;
  Vec3 randomPos;
  Vec3 randomCenter;
  float curTime = 0;
  float waitTime = 0;
  float angle = 0;
};

/// Bobs its node up and down.
class RescueWiggle final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStep() override;

  bool isEnable = true;
  float smoothY = 250;  ///< Degrees of the bob a second.
  float maxY = 0.1F;
  float angle = 0;
};

}  // namespace game
