#pragma once

#include <stdexcept>

namespace engine {

/// Stops the game with its message as the one line on standard error. The only exception that is not a fault.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// From inside a catch block: logs the exception and counts it as a fault. Rethrows a `FatalError`.
void FaultFromException();

/// Runs a callback so that the frame goes on whatever it throws.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (...) {
    FaultFromException();
  }
}

}  // namespace engine
