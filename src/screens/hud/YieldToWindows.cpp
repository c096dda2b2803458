#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "engine/scene/ComponentClass.h"
#include "ui/UIManager.h"

namespace game {
namespace {

/// Switches its node off while a screen such as the settings or the slot machine is open. The canvas lies over every
/// window, so the HUD's buttons on it would otherwise show, and take touches, through that screen.
class YieldToWindows final : public Component {
  void OnWake() override {
    for (const int event : {EventID::WindowOpen, EventID::WindowClose}) {
      EventDispatcher::Singleton().AddListener(event, {this, &YieldToWindows::Refresh});
    }
  }

  void Refresh() { node().SetActive(!UIManager::Singleton().IsAnyWindowOpen(UILayer::HUD)); }
};

const engine::ComponentClass<YieldToWindows> kClass("YieldToWindows");

}  // namespace
}  // namespace game
