/*
 * Stores a pointer to the current activity in `Init`, through which `LoadGame` later makes its
 * call; until then it is null.
 */
#include "core/services/EngageHelper.h"

#include "core/Basics.h"
#include "engine/host/Activity.h"

namespace game::EngageHelper {
namespace {

struct Held {
  engine::Activity* currentActivity = nullptr;
};

}  // namespace

void Init() { Service<Held>().currentActivity = &engine::CurrentActivity(); }

void LoadGame() {
  if (engine::Activity* activity = Service<Held>().currentActivity) activity->Call("LoadUrl");
}

}  // namespace game::EngageHelper
