#include <algorithm>
#include <array>
#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "engine/scene/ComponentClass.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/canvas/TouchBlocker.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using engine::CanvasRect;

/// Whether a node keeps touches from the whole screen, as the dimmed backdrop of a panel does.
bool IsScreen(const Node& node) {
  const auto* blocker = node.Get<engine::TouchBlocker>();
  if (!blocker || !blocker->IsRunning()) return false;
  const engine::Area area = CanvasRect::AreaOf(node);
  const engine::Affine toArea = CanvasRect::ToStage(node);
  const Vec2 far = Service<engine::Viewport>().Size() - 1.0F;  // A unit in from each edge.
  return std::ranges::all_of(std::array{Vec2(1), Vec2(far.x, 1), Vec2(1, far.y), far},
                             [&](Vec2 corner) { return area.Contains(toArea.Unapply(corner)); });
}

/// Steps aside while a screen such as the settings or the slot machine is open, or a panel of the canvas dims the game
/// over it. The canvas lies over every window, so under a window the node is switched off: it would otherwise show,
/// and take touches, through that screen. A panel above it on the canvas already keeps touches from it, so there it is
/// only left undrawn, and it keeps its state: the ultimate's button that comes back as the lose panel leaves shows
/// only once the panel is gone.
class YieldToWindows final : public Component {
  void OnWake() override {
    rect = node().Get<CanvasRect>();
    for (const int event : {EventID::WindowOpen, EventID::WindowClose}) {
      EventDispatcher::Singleton().AddListener(event, {this, &YieldToWindows::Refresh});
    }
  }

  // The node's own fades go on underneath: what they leave is put back once the screen has gone.
  void OnLateFrame() override {
    if (!rect) return;
    if (IsUnderAScreen()) {
      if (!std::exchange(isHidden, true) || rect->Alpha() > 0) shownAlpha = rect->Alpha();
      rect->SetAlpha(0);
    } else if (std::exchange(isHidden, false)) {
      rect->SetAlpha(shownAlpha);
    }
  }

  void Refresh() { node().SetActive(!UIManager::Singleton().IsAnyWindowOpen(UILayer::HUD)); }

  /// Whether a panel that the canvas draws after this node covers the screen.
  bool IsUnderAScreen() const {
    const Node* panel = &node();
    while (panel->Parent() && !panel->Parent()->Has<engine::Canvas>()) panel = panel->Parent();
    const Node* canvas = panel->Parent();
    if (!canvas) return false;
    bool isAbove = false;
    for (int i = 0; i < canvas->ChildCount(); ++i) {
      Node& each = canvas->Child(i);
      if (isAbove && each.IsActive() && each.FindIf(IsScreen, engine::Inactive::Skip)) return true;
      isAbove = isAbove || &each == panel;
    }
    return false;
  }

  Ref<CanvasRect> rect;
  float shownAlpha = 1;  ///< What the node had when a screen last came over it.
  bool isHidden = false;
};

const engine::ComponentClass<YieldToWindows> kClass("YieldToWindows");

}  // namespace
}  // namespace game
