#pragma once

#include <string>

#include "core/Basics.h"

namespace game {

class Enemy;

/// An enemy's sense of its surroundings: it chases whatever has the right tag for as long as that is in the trigger.
class Scanner final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Notices(const Collider& other) const;

  Ref<Enemy> unit;
  std::string targetTag = "player";
};

}  // namespace game
