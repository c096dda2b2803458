/*
 * Drives the window manager and its widgets in a headless engine, mostly through one small window
 * whose page lives in memory. The fixture adds that page and registers the window class before a
 * test opens it by name. Tests then tap, drag or send messages, step the clock, and compare the
 * hooks that ran, the lines logged or the state of the widgets. Hooks gather in one service until
 * a test takes them.
 */
#include <gmock/gmock.h>

#include "engine/host/Picture.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/canvas/CanvasText.h"
#include "engine/ui/draw/Sprite.h"
#include "engine/ui/widgets/Stage.h"
#include "resources/pools/ResHelper.h"
#include "support/EngineTest.h"
#include "ui/MyUiLoader.h"
#include "ui/UIManager.h"
#include "ui/UiObjectExtension.h"
#include "ui/bindings/MainBindings.h"
#include "ui/windows/CommonWindow.h"
#include "ui/windows/TipManager.h"

namespace game {
namespace {

using engine::Widget;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The two names together lead to the page at UI/Probe/ProbeWindow.json; the second alone is what
// the manager opens, hides and finds the window by.
constexpr PackageComNamePair kProbe{"Probe", "ProbeWindow"};

// Kept as a service and not in the window, so that hooks noted during closing can be read after
// the window has gone.
struct Diary {
  std::vector<std::string> hooks;
};

/// Notes each hook that runs. Its button closes it, and then goes on using it.
class ProbeWindow final : public BaseWindow {
 public:
  ProbeWindow() : BaseWindow(kProbe.comName) {}

  void HandleMessage(int /*msgId*/, const Payload& /*para*/) override { Note("message"); }

 private:
  static void Note(const std::string& hook) { Service<Diary>().hooks.push_back(hook); }

  void OnInit() override {
    UiObjectExtension::Set(BuildPage(kProbe).At("quitBtn"), {this, &ProbeWindow::Quit});
    Note("init");
  }
  void OnShown() override { Note("shown"); }
  void OnHide() override { Note("hide"); }
  void OnClose() override { Note("close"); }

  void Quit() {
    // Belongs to this window, so closing has to cancel it: the test runs for a whole second and
    // must not find this note.
    Tween().Delay(*this, 0.2F, [] { Note("too late"); });
    CloseWin();
    // The window is closed by now, yet its widgets must stay alive until this handler returns.
    ContentPane()->At("quitBtn").SetText("bye");
    Note(ContentPane()->At("quitBtn").Text());
  }
};

const WindowClass<ProbeWindow> kProbeClass(kProbe);

class UIManagerTest : public engine::EngineTest {
 protected:
  UIManagerTest() {
    // OnInit binds only quitBtn; dragging and closing through `frame` come with the window itself.
    // The different positions keep the touch targets apart.
    AddFile("UI/Probe/ProbeWindow.json", R"({"children": [
      {"name": "quitBtn", "base": "UI/Base/Button"},
      {"name": "holder", "type": "graph", "position": [0, -300]},
      {"name": "frame", "stretch": "both", "children": [
        {"name": "dragArea", "type": "graph", "size": 100, "position": [0, 500]},
        {"name": "closeButton", "base": "UI/Base/CloseButton", "position": [0, 300]}]}]})");
    Windows().Init();
    Windows().ReqisterWindowType(kProbeClass);
  }

  static UIManager& Windows() { return UIManager::Singleton(); }
  static BaseWindow& Open(UILayer layer = UILayer::HUD) { return *Windows().OpenWindow(kProbe.comName, layer); }
  static Widget& At(std::string_view path) { return Windows().GetWindow(kProbe.comName)->ContentPane()->At(path); }
  // Empties the diary, so each check sees only the hooks that ran since the one before.
  static std::vector<std::string> TakeHooks() { return std::exchange(Service<Diary>().hooks, {}); }

  // Half the size is the centre in the widget's own space; it goes through stage space to the
  // screen point that Press and Tap expect.
  static Vec2 CentreOf(const Widget& widget) {
    return Service<engine::Viewport>().StageToScreen(widget.PointToStage(widget.Size() * 0.5F));
  }
};

TEST_F(UIManagerTest, RunsItsHooksAsItIsOpenedHiddenAndClosed) {
  const Ref<BaseWindow> first = Open();
  EXPECT_THAT(TakeHooks(), ElementsAre("init", "shown"));
  Open();
  EXPECT_THAT(TakeHooks(), IsEmpty());

  // The second hide notes nothing. A hidden window still takes messages, but its button no longer
  // takes a tap.
  Windows().HideWindow(kProbe.comName);
  Windows().HideWindow(kProbe.comName);
  Windows().SendWindowMessage(kProbe.comName, 1);
  Tap(CentreOf(At("quitBtn")));
  EXPECT_THAT(TakeHooks(), ElementsAre("hide", "message"));
  EXPECT_FALSE(Windows().IsWindowOpen(kProbe.comName));

  // Another layer keeps the same object and moves it to the new root. A hide is noted before the
  // shown, although the window was hidden already.
  EXPECT_EQ(&Open(UILayer::Popup), first.Get());
  EXPECT_THAT(TakeHooks(), ElementsAre("hide", "shown"));
  EXPECT_EQ(first->Parent(), Windows().GetLayerRoot(UILayer::Popup));
  EXPECT_TRUE(first->IsShow() && first->IsVisible() && first->IsTouchable());

  // Hiding notes one hide, and closing then notes a close and another hide. The message to the
  // closed window leaves no trace, and the next opening begins again with init.
  Windows().HideWindow(kProbe.comName);
  Windows().CloseWindow(kProbe.comName);
  Windows().SendWindowMessage(kProbe.comName, 1);
  EXPECT_NE(&Open(), first.Get());
  EXPECT_THAT(TakeHooks(), ElementsAre("hide", "close", "hide", "init", "shown"));
}

TEST_F(UIManagerTest, MayCloseItselfInTheMiddleOfItsOwnHandler) {
  const Ref<BaseWindow> window = Open();
  TakeHooks();
  Tap(CentreOf(At("quitBtn")));
  // Far longer than the 0.2 second delay, so a tween that survived the closing would have fired.
  RunFor(1);
  EXPECT_THAT(TakeHooks(), ElementsAre("close", "hide", "bye"));
  EXPECT_FALSE(window);
  EXPECT_EQ(engine::LiveTweenCount(), 0);
}

TEST_F(UIManagerTest, IsMadeAnewAfterItsFrameHasClosedIt) {
  Open();
  Tap(CentreOf(At("frame/closeButton")));
  EXPECT_FALSE(Windows().IsWindowInit(kProbe.comName));
  Open();
  EXPECT_THAT(TakeHooks(), ElementsAre("init", "shown", "close", "hide", "init", "shown"));
}

TEST_F(UIManagerTest, IsMovedAsAWholeByItsDragArea) {
  const BaseWindow& window = Open();
  const Vec2 grip = CentreOf(At("frame/dragArea"));
  const Vec2 place = At("frame/dragArea").Position();
  Press(grip);
  for (const float pixels : {30.0F, 60.0F, 90.0F}) Move(grip + Vec2(pixels, 0));
  Release(grip + Vec2(90, 0));
  EXPECT_GT(window.Position().x, 60);
  // The area keeps its place inside its parent, which shows that the window moved and not just the
  // grip.
  EXPECT_EQ(At("frame/dragArea").Position(), place);
}

TEST_F(UIManagerTest, ALoaderWaitsToBeHandedAPictureFromOutside) {
  AddFile("UI/Probe/Picture.json", R"({"type": "loader"})");
  auto& loader = dynamic_cast<MyUiLoader&>(*UIManager::CreateObject("Probe", "Picture"));
  // This sets a name but no picture; the sprite arrives through OnLoadSuccess. OnLoadFail takes it
  // away again and logs the name given here.
  loader.SetIcon("avatar");
  EXPECT_FALSE(loader.GetSprite());
  loader.OnLoadSuccess(engine::BuiltIn().Load<engine::Sprite>("UI/Base/white"));
  EXPECT_TRUE(loader.GetSprite());
  loader.OnLoadFail("gone");
  EXPECT_FALSE(loader.GetSprite());
  EXPECT_EQ(log.Count("load avatar failed: gone"), 1);
}

TEST_F(UIManagerTest, ATipOnTheCanvasIsACopyThatLastsTwoSeconds) {
  // `oneTipGo` is the inactive pattern that gets copied. Its text is empty, so "Well done" can
  // only come from the copy.
  Node& tips = Build(R"({"components": {"Canvas": {}, "TipManager": {}}, "children": [{"name": "oneTipGo",
      "active": false, "children": [{"name": "Text", "base": "Canvas/Kit/Label", "params": {"text": ""}}]}]})");
  TipManager::instance->ShowTip("Well done");
  RunFor(1.9F);
  EXPECT_EQ(tips.GetInChildren<engine::CanvasText>()->Text(), "Well done");
  // That makes 2.1 seconds in all, after which the pattern is the only child left.
  RunFor(0.2F);
  EXPECT_EQ(tips.ChildCount(), 1);
}

TEST_F(UIManagerTest, FindsWidgetsByPathAndLogsTheStepThatFails) {
  const BaseWindow& window = Open();
  EXPECT_EQ(Windows().GetWindowChildByPath("ProbeWindow/frame/closeButton"), &At("frame/closeButton"));
  // The empty step between the two slashes is skipped.
  EXPECT_EQ(window.GetUIObjectByPath("frame//closeButton"), &At("frame/closeButton"));
  // The leading number counts the steps from the window name at 0. `frame` is found and `x` fails
  // at 2, while `holder`, a graph, already fails at 1. SlotWindow is not open, so that path fails
  // before any step is counted.
  for (const auto& [path, message] : {std::pair{"SlotWindow/x", "win is null"},
                                      {"ProbeWindow/frame/x", "2 tempobj is null x 2"},
                                      {"ProbeWindow/holder/x", "1 tempobj is null"}}) {
    EXPECT_EQ(Windows().GetWindowChildByPath(path), nullptr);
    EXPECT_EQ(log.Count(message), 1) << path;
  }
}

TEST_F(UIManagerTest, APackageThatLacksABoundChildNamesTheFileAndTheChild) {
  // Added files come before the baked ones, so this page is used. It has a closeBtn but no
  // titleTxt.
  AddFile("UI/Setting/SettingWindow.json", R"({"children": [{"name": "closeBtn", "type": "button"}]})");
  // Without this the fixture would fail the test for the very fault it provokes.
  expectedFaults = 1;
  Windows().OpenWindow("SettingWindow", UILayer::HUD);
  EXPECT_THAT(engine::FirstFaults(),
              ElementsAre(testing::AllOf(HasSubstr("UI/Setting/SettingWindow.json"), HasSubstr("titleTxt"))));
}

TEST_F(UIManagerTest, AChildOfAnotherKindLeavesItsFieldEmpty) {
  AddFile("UI/Probe/Item.json",
          R"({"children": [{"name": "iconLoader", "text": ""}, {"name": "timeTxt", "text": ""}]})");
  // `iconLoader` is found by name but is a text here, so its field stays empty. That must not
  // count as a fault, since none is expected.
  const UIExport_BuffItemByName view(*UIManager::CreateObject("Probe", "Item"));
  EXPECT_FALSE(view.iconLoader);
  EXPECT_TRUE(view.timeTxt);
}

TEST_F(UIManagerTest, AButtonSquashesUnderTheFingerAndSpringsBack) {
  Open();
  Widget& button = At("quitBtn");
  bool hasSettled = false;
  // The empty click handler replaces the one that closes the window, so the release below leaves
  // it open. The last argument is called once the button has sprung back.
  UiObjectExtension::Set(button, nullptr, {}, {&button, [&] { hasSettled = true; }});

  Press(CentreOf(button));
  RunFor(0.2F);
  EXPECT_FLOAT_EQ(button.Scale().x, 0.95F);
  Release(CentreOf(button));
  // Shortly after the release the button overshoots to about 1.05, before it settles at 1.
  RunFor(0.08F);
  EXPECT_NEAR(button.Scale().x, 1.05F, 0.01F);
  RunFor(0.15F);
  EXPECT_FLOAT_EQ(button.Scale().x, 1);
  EXPECT_TRUE(hasSettled && Windows().IsWindowOpen(kProbe.comName));
}

TEST_F(UIManagerTest, DelayedEntrancesAndExitsLeaveAWidgetAsItWas) {
  Open();
  Widget& button = At("quitBtn");
  UIAnimTool::DelayScaleFadeShow(button, 0.5F);
  RunFor(0.4F);
  EXPECT_FALSE(button.IsVisible());
  // At 0.55 seconds the entrance has only just begun, so the button is visible but still small and
  // faint.
  RunFor(0.15F);
  EXPECT_TRUE(button.IsVisible() && button.Scale().x < 1 && button.Alpha() < 1);

  UIAnimTool::DelayScaleFadeHide(button, 1);
  RunFor(1.5F);
  EXPECT_FALSE(button.IsVisible());
  // Scale and alpha are back at 1 although the widget is hidden, so showing it plainly later does
  // not leave it shrunken or transparent.
  EXPECT_EQ(Vec2(button.Scale().x, button.Alpha()), Vec2(1));
}

TEST_F(UIManagerTest, AModelTurnsInAHolderAndGoesBackToItsPool) {
  AddFile("Models/plank.json", R"({"components": {
    "MeshRenderer": {"mesh": {"shape": "box", "size": [2, 1, 0.1], "color": "#00ff00"}}}})");
  Open();
  const Ref<engine::GraphHolder> holder = At("holder").As<engine::GraphHolder>();
  // Samples a point 70 units beside the holder's centre, which the plank's broad face covers and
  // its thin edge does not. Comparing green with red and blue, and not with a fixed value, allows
  // for shading.
  const auto isGreenBesideCentre = [&] {
    const Vec2 pixel = holder->PointToStage({70, 0}) * Service<engine::Viewport>().PixelsPerUnit();
    const Color color = app->Screenshot().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return color.g > 2 * color.r && color.g > 2 * color.b;
  };

  const Ref<Node> plank = UIManager::ShowEft("plank", holder, true);
  EXPECT_TRUE(isGreenBesideCentre());
  Tween().Spin(*plank, *plank, kUp, 90, 0.1F);
  RunFor(0.2F);
  EXPECT_FALSE(isGreenBesideCentre());

  // Asking for the same effect again gives the same node, turned back to face the front.
  EXPECT_EQ(UIManager::ShowEft("plank", holder, true), plank.Get());
  EXPECT_TRUE(isGreenBesideCentre());
  UIManager::DestroyUIEft(holder, false);
  RunFrames();
  EXPECT_FALSE(plank);
}

TEST_F(UIManagerTest, PlaysOneScreenEffectASecond) {
  Build(R"({"position": [0, 0, -10], "components": {"Camera": {"main": true}}})");
  AddFile("Effect/spark.json", "{}");
  const auto& graph =
      Windows().OpenWindow("CommonWindow", UILayer::God)->ContentPane()->At<engine::GraphHolder>("screenGraph");
  // The requests come at about 0, 0.6 and 1.2 seconds. The second falls within a second of the
  // first and is dropped; the third starts another effect while the first still plays.
  for (const int playing : {1, 1, 2}) {
    Windows().SendWindowMessage("CommonWindow", CommonWindow::kShowEffect, PosInfo{"spark", kZero});
    EXPECT_EQ(graph.Hosted()->ChildCount(), playing);
    RunFor(0.6F);
  }
  RunFor(5);
  EXPECT_EQ(graph.Hosted()->ChildCount(), 0);
}

TEST_F(UIManagerTest, TheSplashStepsAsideAfterTwoSeconds) {
  Windows().OpenWindow("SelectModeWindow", UILayer::Bottom);
  Windows().OpenWindow("SplashWindow", UILayer::Loading);
  RunFor(1.9F);
  EXPECT_THAT(Windows().OpenWindowNames(), ElementsAre("SplashWindow", "SelectModeWindow"));
  RunFor(0.2F);
  EXPECT_THAT(Windows().OpenWindowNames(), ElementsAre("SelectModeWindow"));
  // The line says that no window class is registered for GuideWindow. It is logged but not counted
  // as a fault, since the fixture expects none.
  EXPECT_EQ(log.Count("窗口类没有注册:GuideWindow"), 1);
}

}  // namespace
}  // namespace game
