#pragma once

#include "core/Basics.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Hands its effect back a fixed time after it was switched on.
class EffectAutoDestory : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  /// Runs once, after the effect has gone back.
  void SetCmp(Handler<> handler) { cmp = std::move(handler); }

 private:
  void OnEnable() override { delay = 0; }
  void OnFrame() override;

  float lifeTime = 2;
  bool cache = true;  ///< Whether the effect is parked rather than destroyed.
  float delay = 0;    ///< Seconds it has been on.
  Handler<> cmp;
};

/// The same for an effect inside the UI.
class UIEffectAutoDestory final : public EffectAutoDestory {};

/// Hands its effect back when the particles have died out.
class EftAotoDestroy final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame() override;

  int checkFrameInterval = 1;  ///< Frames skipped between looks.
  bool isCache = false;
  Ref<engine::ParticleEmitter> particle;
  int curFrameCount = 0;
};

/// Switches a skill's effect off with its parent, so that it does not play again when the parent comes back.
class SkillEftHideOnDisappear final : public Component {
 private:
  void OnDisable() override { node().SetActive(false); }
};

}  // namespace game
