#pragma once

#include "core/Basics.h"

namespace game {

/// Passes the contacts of a trigger volume on to code that lives elsewhere.
class TriggerAgent final : public Component {
 public:
  using Action = Handler<Collider&>;

  void Init(const Action& enterACT = {}, const Action& stayACT = {}, const Action& exitACT = {});

 private:
  void OnTriggerEnter(Collider& other) override { onEnter(other); }
  void OnTriggerStay(Collider& other) override { OnStay(other); }
  void OnTriggerExit(Collider& other) override { OnExit(other); }

  Action onEnter;
  Action OnStay;
  Action OnExit;
};

}  // namespace game
