#pragma once

#include <string_view>

#include "core/Singleton.h"

namespace engine {
struct HttpResponse;
}

namespace game {

/// The remote advert switch. It is off until the service says otherwise, and stays off on any failure.
class ConfigManager final : public Singleton<ConfigManager> {
 public:
  /// Asks the service, without waiting for its answer. With no host set, nothing is sent.
  void Init(std::string_view appid);
  bool CanIUse() const { return isOpen; }

 private:
  void ReadAnswer(const engine::HttpResponse& answer);

  bool isOpen = false;
};

}  // namespace game
