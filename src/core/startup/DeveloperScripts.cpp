// Components for trying things out in a scene. Nothing that ships places them.

#include "core/Basics.h"
#include "core/events/BaseMono.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Logs single and double clicks on its node's collider.
class Click final : public Component {
  static constexpr float kDoubleClickTime = 0.3F;

  void OnPointerDown() override {
    if (Tween().IsRunning(singleClick)) {
      Tween().Disarm(singleClick);
      LogInfo("{}双击事件被触发", node().Name());
    } else {
      singleClick = After(kDoubleClickTime, [this] { LogInfo("{}单击事件被触发", node().Name()); });
    }
  }

  TweenId singleClick = kNoTween;
};

/// Shakes a node up and down at every click.
class ClickToTest final : public BaseMono {
 public:
  void DeclareFields(Fields& fields) override {
    fields.Require("moveTs", moveTs);
    fields.Add("count", count);
    fields.Add("dis", dis);
    fields.Add("movetime", movetime);
  }

 private:
  void OnFrame() override {
    if (!engine::TheInput().MouseButtons().WentDown(0)) return;
    Tween().Move(*this, *moveTs, moveTs->Position() + kUp * dis, movetime).SetEase(Ease::Shake).SetLoops(count);
  }

  Ref<Node> moveTs;
  int count = 1;
  float dis = 0.15F;
  float movetime = 0.15F;
};

const engine::ComponentClass<Click> kClickClass("Click");
const engine::ComponentClass<ClickToTest> kClickToTestClass("ClickToTest");

}  // namespace
}  // namespace game
