#pragma once

#include <string_view>

#include "core/Basics.h"

namespace game {

/// Starts the game: the host services when it wakes, and everything else, in order, when it starts. Afterwards it pumps
/// input and passes on the application's notices.
class Launch final : public Component {
 public:
  static inline Ref<Launch> instance;  ///< Set on waking.

  static Launch& Singleton() { return *instance; }
  static std::string_view GetPlatform() { return "android"; }

  void RegisterApplicationFocusAct(Handler<bool> act) { applicationFocus.Add(std::move(act)); }
  void UnRegisterApplicationFocusAct(const Handler<bool>& act) { applicationFocus.Remove(act); }
  void RegisterApplicationPauseAct(Handler<bool> act) { applicationPauseAction.Add(std::move(act)); }
  void UnRegisterApplicationPauseAct(const Handler<bool>& act) { applicationPauseAction.Remove(act); }
  void RegisterApplicationQuitAct(Handler<> act) { applicationExit.Add(std::move(act)); }
  void UnRegisterApplicationQuitAct(const Handler<>& act) { applicationExit.Remove(act); }

  /// The activity's answer to `Tools::ShowReward`: "success" or "failed".
  static void VideoCallBack(std::string_view isRewarded);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Signal<bool> applicationFocus;
  Signal<bool> applicationPauseAction;
  Signal<> applicationExit;
};

}  // namespace game
