#pragma once

#include "ui/BaseWindow.h"
#include "ui/bindings/OverlayBindings.h"

namespace game {

/// The switches for sound and vibration.
class SettingWindow final : public BaseWindow {
 public:
  SettingWindow() : BaseWindow(WinResConfig::SettingWindow.comName) {}

 private:
  void OnInit() override;
  void toggleAudio();
  void toggleShake();
  void updateState();

  UIExport_SettingWindowByName uis;
};

}  // namespace game
