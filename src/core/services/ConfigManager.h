#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace game {

/// The remote advert switch. It is off until the service says otherwise, and stays off on any failure.
class ConfigManager final : public engine::Object {
 public:
  static ConfigManager& Instance();

  /// Asks the service, without waiting for its answer. With no host set, nothing is sent.
  void Init(std::string_view appid);
  bool CanIUse() const { return isOpen; }

 private:
  void ReadAnswer(const std::string& body);

  bool isOpen = false;
};

}  // namespace game
