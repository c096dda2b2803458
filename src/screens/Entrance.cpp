#include "core/Basics.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasRect.h"

namespace game {
namespace {

/// Pops a canvas node into view whenever it is enabled. A `ClipPlayer` on the node takes over once it has arrived.
class Entrance final : public Component {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Add("delay", delay);
    fields.Add("seconds", seconds);
    fields.Add("fromScale", fromScale);
  }

 private:
  void OnWake() override {
    rect = node().Require<engine::CanvasRect>();
    clips = node().Get<engine::ClipPlayer>();
    if (clips) clips->playOnEnable = false;
  }

  void OnEnable() override {
    Show(0);
    PanelTween()
        .Value(*this, 0.0F, 1.0F, seconds, [this](float progress) { Show(progress); })
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete([this] {
          if (clips) clips->Play();
        });
  }

  void OnDisable() override { PanelTween().CancelOn(*this); }

  void Show(float progress) const {
    node().SetLocalScale(Vec3(fromScale + (1 - fromScale) * progress));
    rect->SetAlpha(Clamp01(progress));
  }

  float delay = 0;
  float seconds = 0.35F;
  float fromScale = 0.4F;  ///< At 1 it only fades in.
  Ref<engine::CanvasRect> rect;
  Ref<engine::ClipPlayer> clips;
};

const engine::ComponentClass<Entrance> kClass("Entrance");

}  // namespace
}  // namespace game
