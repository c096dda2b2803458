// Components for trying things out in a scene. Nothing that ships places them.

#include "core/events/BaseMono.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// Logs single and double clicks on its node's collider.
class Click final : public engine::Component {
  static constexpr float kDoubleClickTime = 0.3F;

  void OnPointerDown() override {
    if (engine::Tween().IsRunning(singleClick)) {
      engine::Tween().Disarm(singleClick);
      engine::LogInfo("{}双击事件被触发", node().Name());
    } else {
      singleClick = After(kDoubleClickTime, [this] { engine::LogInfo("{}单击事件被触发", node().Name()); });
    }
  }

  engine::TweenId singleClick = engine::kNoTween;
};

/// Shakes a node up and down at every click.
class ClickToTest final : public BaseMono {
 public:
  void DeclareFields(engine::Fields& fields) override {
    fields.Require("moveTs", moveTs);
    fields.Add("count", count);
    fields.Add("dis", dis);
    fields.Add("movetime", movetime);
  }

 private:
  void OnFrame() override {
    if (!engine::TheInput().MouseButtons().WentDown(0)) return;
    engine::Tween()
        .Move(*this, *moveTs, moveTs->Position() + engine::kUp * dis, movetime)
        .SetEase(engine::Ease::Shake)
        .SetLoops(count);
  }

  engine::Ref<engine::Node> moveTs;
  int count = 1;
  float dis = 0.15F;
  float movetime = 0.15F;
};

const engine::ComponentClass<Click> kClickClass("Click");
const engine::ComponentClass<ClickToTest> kClickToTestClass("ClickToTest");

}  // namespace
}  // namespace game
