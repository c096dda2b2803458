#pragma once

#include "core/Basics.h"

namespace game {

/// Spikes ("dici"), or anything else that pops into place whenever its node is enabled, stays a moment, withdraws and
/// switches itself off.
class DiciAnimMono final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Withdraw();
  void Hide();

  float upTime = 0.3F;
  float pauseTime = 0.5F;
  float downTime = 0.3F;
  float dis = 0.5F;  ///< The height, above its place, at which it hides; negative for what rises from the floor.

  Vec3 originLocalPos;
  bool isInit = false;
};

}  // namespace game
