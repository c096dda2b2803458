#pragma once

#include <string_view>

namespace engine {

/// The app around the game, which on a phone shows adverts and web pages. The desktop's only logs each call.
class Activity {
 public:
  virtual ~Activity() = default;

  /// Calls one of the activity's methods that take no arguments.
  virtual void Call(std::string_view method) = 0;
};

/// Lives as long as the application.
Activity& CurrentActivity();

}  // namespace engine
