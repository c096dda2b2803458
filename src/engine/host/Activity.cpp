/*
 * Answers a call to the app with a log line that names the method, through one service object.
 */
#include "engine/host/Activity.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {

namespace {

class DesktopActivity final : public Activity {
 public:
  void Call(std::string_view method) override { LogInfo("activity: {}", method); }
};

}  // namespace

Activity& CurrentActivity() { return Service<DesktopActivity>(); }

}  // namespace engine
