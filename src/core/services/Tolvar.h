#pragma once

#include <string>
#include <string_view>

#include "core/Basics.h"

namespace game {

/// The analytics client: one HTTP request for each event, never waited for and never retried.
class Tolvar final : public Object {
 public:
  /// Sent with every event.
  struct AppIdentity {
    std::string appId;
    std::string engine;
    std::string platform;
    std::string cversion;
    std::string channel;
  };

  static Tolvar& Instance();

  Tolvar();

  void Init(AppIdentity identity) { app = std::move(identity); }
  /// Reports the event `evname` with the detail `ev`. With no host set, nothing is sent.
  void TolvarGet(std::string_view evname, std::string_view ev);

 private:
  std::string NewFingerprint();

  AppIdentity app;
  engine::RandomStream chance;  ///< Its own, so that reporting never changes what happens in the game.
};

}  // namespace game
