#include "ui/UIManager.h"

namespace game {
namespace {

/// The title card, which gives way to the guide after a moment.
class SplashWindow final : public BaseWindow {
 public:
  SplashWindow() : BaseWindow(WinResConfig::SplashWindow.comName) {}

 private:
  static constexpr float kShowSeconds = 2;

  void OnInit() override {
    BuildPage(WinResConfig::SplashWindow);
    Tween().Delay(*this, kShowSeconds, [this] {
      UIManager::Singleton().OpenWindow("GuideWindow", UILayer::MainUI);
      HideWin();
    });
  }
};

const WindowClass<SplashWindow> kClass(WinResConfig::SplashWindow);

}  // namespace
}  // namespace game
