#include "engine/base/Service.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Endings() {
  static std::vector<void (*)()> endings;
  return endings;
}

}  // namespace

void detail::OnEndServices(void (*end)()) { Endings().push_back(end); }

void EndServices() {
  // A destructor may bring back a service that has already ended, so the list can grow meanwhile.
  while (!Endings().empty()) {
    const auto end = Endings().back();
    Endings().pop_back();
    end();
  }
}

}  // namespace engine
