/*
 * Moves nodes and widgets with the tween helpers, plays a clip and drives a few developer scripts,
 * checking positions partway and at the end of simulated time. The fixture's arrive callback
 * raises arrivals, so a test can tell how many flights reported their end. DeveloperScripts is the
 * same fixture under another name, used to group the script tests.
 */
#include <gmock/gmock.h>

#include "core/extensions/AnimationExtension.h"
#include "core/extensions/NodeExtension.h"
#include "core/extensions/TweenExt.h"
#include "core/startup/EditorHelper.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Stage.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::Widget;

class Extensions : public engine::EngineTest {
 protected:
  static engine::Camera& AddCamera() {
    return Build(R"({"position": [0, 0, -10], "components": {"Camera": {"main": true}}})").Require<engine::Camera>();
  }

  // The widget is put under the stage's root before it is placed, so positions in these tests are
  // relative to the root.
  static Widget& AddWidget(const Vec2& position) {
    auto& widget = Widget::Create<engine::Group>();
    engine::TheStage().Root().AddChild(widget);
    widget.SetPosition(position);
    return widget;
  }

  const Object owner;
  int arrivals = 0;
  const Callback arrive = [this] { ++arrivals; };
};

// Runs seven kinds of move over the same distance of 8 units, each with a fresh node starting at
// the origin. Goal and kGoal are the same point, since some helpers take a node and others a
// position.
TEST_F(Extensions, EveryMoveOfANodeEndsAtItsGoalAndLeavesNoTweenBehind) {
  static constexpr Vec3 kGoal{0, 0, 8};
  Node& goal = Build(R"({"position": [0, 0, 8]})");
  const std::vector<Delegate<void(Node&)>> moves{
      [&](Node& node) { TweenExt::TransPosRotScale(node, goal, 1); },
      [&](Node& node) { TweenExt::MoveToTransform(node, goal, 8); },
      [&](Node& node) { TweenExt::MoveWithDir(node, kGoal, 8, 1); },
      [&](Node& node) { TweenExt::MoveToTrans(owner, node, goal, 0.2F, arrive); },
      [&](Node& node) { TweenExt::MoveWithBezier(owner, node, kGoal, 8, 0.3F, arrive); },
      [&](Node& node) { TweenExt::MoveWithThreeBezier(owner, &node, kGoal, 8, 0.3F, arrive); },
      [&](Node& node) { TweenExt::MoveWithcurve(owner, &node, kGoal, 8, 0.3F, arrive); },
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(i);
    Node& node = Node::Create("mover");
    moves[i](node);
    RunFor(0.2F);
    // After 0.2 seconds the node must have set off without having arrived, which catches a helper
    // that jumps straight to the goal.
    EXPECT_GT(Length(node.Position()), 0.5F);
    EXPECT_GT(Distance(node.Position(), kGoal), 0.2F);
    RunFor(2);
    EXPECT_LT(Distance(node.Position(), kGoal), 0.15F);
    // Checked after every move, so a tween left running is blamed on the helper that started it.
    EXPECT_EQ(engine::LiveTweenCount(), 0);
  }
  // Four of the seven moves are given the callback, and each must report exactly once.
  EXPECT_EQ(arrivals, 4);
}

TEST_F(Extensions, WidgetsCatchWhatTheyFlyAfterThoughItMoves) {
  Widget& quarry = AddWidget({300, 400});
  Widget& steady = AddWidget({0, 0});
  Widget& sprinter = AddWidget({0, 0});
  Widget& swerver = AddWidget({0, 0});
  TweenExt::MoveToUiObject(&steady, quarry, 500);
  TweenExt::MoveToWorker(owner, sprinter, quarry, 500, 0.2F, arrive);
  TweenExt::MoveUiThreeBezier(owner, &swerver, {600, 400}, 500, arrive);
  RunFor(0.5F);
  // The quarry was 500 units away, one second at this speed, so it moves off when its pursuers are
  // about halfway. The swerver is aimed at the final point from the start.
  quarry.SetPosition({600, 400});
  RunFor(2);
  for (const Widget* widget : {&steady, &sprinter, &swerver}) EXPECT_LE(Distance(widget->Position(), {600, 400}), 1);
  // MoveToUiObject takes no callback here, so two arrivals stand for three flights.
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(engine::LiveTweenCount(), 0);
}

TEST_F(Extensions, AFlyingNodeIsReleasedOffScreenOrWhenItsTimeIsUp) {
  engine::Camera& camera = AddCamera();
  const Ref<Node> rising = Node::Create("rising");
  const Ref<Node> receding = Node::Create("receding");
  TweenExt::MoveWithDirAutoDestoryWhenOutScreen(*rising, camera, kUp, 10, 2, false);
  TweenExt::MoveWithDirAutoDestoryWhenOutScreen(*receding, camera, kForward, 10, 2, false);
  RunFor(1);
  // Both nodes have a time limit of two seconds. The rising one leaves the screen and is released
  // within the first; the receding one stays in view and goes when the limit is reached.
  EXPECT_TRUE(!rising && receding);
  RunFor(1.1F);
  EXPECT_FALSE(receding);
}

TEST_F(Extensions, AClipCallsBackBeforeItsEndAndCanBeHeldAtAPose) {
  Node& box = Build(R"({"children": [{"name": "lid"}], "components": {"ClipPlayer": {"clips": {"clips": {
      "open": {"length": 2, "tracks": {"lid": {"position": [[0, 0], [1, [0, 4, 0], "linear"]]}}}}}}}})");
  auto* player = dynamic_cast<engine::ClipPlayer*>(NodeExtension::GetOrAddComponent(box, "ClipPlayer"));
  // The clip lasts 2 seconds and the callback is due 0.5 before its end, at 1.5: not yet at 1.4,
  // but by 1.6.
  AnimationExtension::PlayAnim(player, "open", {&owner, arrive}, 0, 0.5F, 0, true, 1);
  RunFor(1.4F);
  EXPECT_EQ(arrivals, 0);
  RunFor(0.2F);
  EXPECT_EQ(arrivals, 1);

  AnimationExtension::SetNormalizedTime(player, "open", 0.25F);
  RunFor(1);
  // A quarter of the clip puts the lid a quarter of the way to its height of 4. It must still be
  // there a second later, so the clip may not play on.
  EXPECT_NEAR(box.At("lid").LocalPosition().y, 1, 1e-3F);
}

using DeveloperScripts = Extensions;

TEST_F(DeveloperScripts, TellSingleClicksFromDoubleOnes) {
  // The ball has no position of its own, so the world's origin is where it is drawn.
  const Vec2 onModel = AddCamera().WorldToScreen(kZero);
  Build(R"({"name": "ball", "components": {"SphereCollider": {}, "Click": {}}})");
  for (const int clicks : {2, 1}) {
    for (int i = 0; i < clicks; ++i) Tap(onModel);
    // The pause separates the two taps of the first round from the single one of the second, and
    // gives the script time to decide that no further tap follows.
    RunFor(0.4F);
  }
  EXPECT_EQ(log.Count("ball双击事件被触发"), 1);
  EXPECT_EQ(log.Count("ball单击事件被触发"), 1);
}

TEST_F(DeveloperScripts, ShakeANodeAtAClickAndLeaveItWhereItWas) {
  const Node& node = Build(R"({"components": {"ClickToTest": {"moveTs": "box"}}, "children": [{"name": "box"}]})");
  RunFrames();
  engine::TheInput().Post({engine::InputEvent::Kind::ButtonDown, 0});
  RunFrames(2);
  // Two frames after the click the box must be visibly displaced, and 0.3 seconds later back at
  // its starting height.
  EXPECT_GT(node.Child(0).Position().y, 0.05F);
  RunFor(0.3F);
  EXPECT_NEAR(node.Child(0).Position().y, 0, 1e-4F);
}

TEST_F(DeveloperScripts, SwapAShaderForItsBuiltInNamesake) {
  Node& node = Build(R"({"components": {"MeshRenderer": {"mesh": {"shape": "box"}}}})");
  // A reference into the node's own material, so the checks below see whatever SetEditorShader
  // puts there.
  engine::Asset<engine::Shader>& shader = node.Require<engine::MeshRenderer>().OwnMaterial().shader;
  AddFile("Known.glsl", "built in");
  for (const auto& [path, source] : {std::pair{"Known", "built in"}, {"Unknown", "own"}}) {
    // Both rounds start from a shader with its own source. Known has a file of that name and takes
    // the file's source; Unknown has none, keeps its own and is logged.
    shader = std::make_shared<engine::Shader>(path, "own");
    EditorHelper::SetEditorShader(node);
    EXPECT_EQ(shader->source, source);
  }
  EXPECT_GT(log.Count("SetEditorShader error:Unknown"), 0);
}

}  // namespace
}  // namespace game
