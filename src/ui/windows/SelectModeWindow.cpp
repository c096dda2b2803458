#include "ui/WindowClass.h"

namespace game {
namespace {

/// Names the game's one mode. It is a page and nothing more.
class SelectModeWindow final : public BaseWindow {
 public:
  SelectModeWindow() : BaseWindow(WinResConfig::SelectModeWindow.comName) {}

 private:
  void OnInit() override { BuildPage(WinResConfig::SelectModeWindow); }
};

const WindowClass<SelectModeWindow> kClass(WinResConfig::SelectModeWindow);

}  // namespace
}  // namespace game
