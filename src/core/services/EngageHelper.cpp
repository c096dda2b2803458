#include "core/services/EngageHelper.h"

#include "engine/base/Service.h"
#include "engine/host/Activity.h"

namespace game::EngageHelper {
namespace {

struct Held {
  engine::Activity* currentActivity = nullptr;
};

}  // namespace

void Init() { engine::Service<Held>().currentActivity = &engine::CurrentActivity(); }

void LoadGame() {
  if (engine::Activity* activity = engine::Service<Held>().currentActivity) activity->Call("LoadUrl");
}

}  // namespace game::EngageHelper
