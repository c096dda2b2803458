/*
 * Sends presses, moves and releases through the TouchRouter and checks who hears them, in a window
 * where one pixel is one design unit. Pages of widgets and canvas nodes are laid over each other
 * around the screen's centre, and handlers add their names to `heard`, which TakeHeard() empties.
 * The order of names therefore shows the route of a touch since the last reading. Several tests
 * change, hide or dispose a widget between press and release.
 */
#include "engine/scene/Fields.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasButton.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchRouting : public UiTest {
 protected:
  static TouchRouter& Router() { return Service<TouchRouter>(); }

  static std::vector<std::string> ControlPaths() {
    std::vector<std::string> paths;
    for (const ReachableControl& control : Router().Controls()) paths.push_back(control.path);
    return paths;
  }
};

// Sits on the canvas root while the button that names "Ring" is on a child, so the action has to
// be found further up the tree.
struct Bell final : Component {
  void DeclareActions(Actions& actions) override {
    actions.Add("Ring", [this] { ++rings; });
  }
  int rings = 0;
};
const ComponentClass<Bell> kBellClass("Bell");

TEST_F(TouchRouting, TheCanvasComesFirstAndOnlyControlsTakeTouches) {
  Group& page = Show(R"({"children": [
      {"name": "wide", "type": "button", "size": [400, 100]},
      {"name": "label", "text": "over everything", "stretch": "both"},
      {"name": "layer", "stretch": "both"}]})");
  Listen(page.At("wide").onClick, "widget");
  Node& canvas = Build(R"({"name": "Canvas", "components": {"Canvas": {}, "Bell": {}}, "children": [
      {"name": "bell", "components": {"CanvasRect": {"size": 100}, "CanvasButton": {"onClick": "Ring"}}},
      {"name": "veil", "components": {"CanvasRect": {"stretch": "both"}, "CanvasImage": {}}}]})");
  const int& rings = canvas.Require<Bell>().rings;

  // The bell reaches 50 units from the centre and the wide button 200, so a tap at 0 is over both
  // and one at 150 only over the wide button. The label, layer and veil cover both buttons without
  // taking the touch.
  Tap(At(0, 0));
  EXPECT_EQ(rings, 1);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Tap(At(150, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("widget"));
  EXPECT_TRUE(Router().IsOverUi(At(150, 0)));
  // Only the label, the layer and the veil are here, and none of them counts as UI for a touch.
  EXPECT_FALSE(Router().IsOverUi(At(0, 200)));

  // A button that cannot be used still holds the touch: it does not ring, and the widget under it
  // hears nothing either.
  canvas.At("bell").Require<CanvasButton>().SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_EQ(rings, 1);
  EXPECT_THAT(TakeHeard(), IsEmpty());

  TheStage().SetTouchable(false);
  Tap(At(150, 0));
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_FALSE(Router().IsOverUi(At(150, 0)));
}

TEST_F(TouchRouting, ListsTheControlsThatAFingerCanReachWithPointsThatReachThem) {
  // Each control but "half" is out of reach for one reason: under a blocking image, on a page that
  // is not the current one, disabled, or 900 units to the side of a window that ends at 375.
  Group& page = Show(R"({"controllers": {"page": 2}, "children": [
      {"name": "buried", "type": "button", "size": 100, "position": [0, -400]},
      {"type": "image", "size": 200, "position": [0, -400], "blocks": true},
      {"name": "main", "children": [{"name": "half", "type": "button", "size": [400, 100]}]},
      {"name": "paged", "type": "button", "size": 100, "position": [0, 200], "show": {"page": 1}},
      {"name": "off", "type": "button", "size": 100, "position": [0, 400]},
      {"name": "outside", "type": "button", "size": 100, "position": [900, 0]}]})");
  page.At("off").SetEnabled(false);
  Listen(page.At("main/half").onClick, "half");
  Node& canvas = Build(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
      {"name": "shop", "components": {"CanvasRect": {"size": 100}, "CanvasButton": {}}},
      {"name": "panel", "active": false, "components": {"CanvasRect": {"stretch": "both"}, "TouchBlocker": {}}}]})");

  ASSERT_THAT(ControlPaths(), ElementsAre("Canvas/shop", "Window/main/half"));
  // The shop button lies over the middle of "half", so the point must come from the part still
  // free. Tapping it proves that it reaches the control.
  Tap(Router().Controls()[1].point);
  EXPECT_THAT(TakeHeard(), ElementsAre("half"));

  // A blocker across the whole canvas takes every control out of the list, the toolkit's as well
  // as the canvas's own.
  canvas.At("panel").SetActive(true);
  EXPECT_THAT(ControlPaths(), IsEmpty());
}

TEST_F(TouchRouting, APressClicksOnlyIfItEndsOnAButtonThatIsStillThere) {
  Group& page = Show(R"({"children": [{"name": "ok", "type": "button", "size": 200}]})");
  Widget& ok = page.At("ok");
  Listen(page.onTouchCapture, "capture");
  Listen(ok.onTouchBegin, "begin");
  Listen(ok.onTouchEnd, "end");
  Listen(ok.onClick, "click");

  Press(At(98, 0));
  // Shrinking as buttons do when pressed: the edge moves from 100 to 90, so a finger at 98 is now
  // outside, and the release still clicks.
  ok.SetScale(0.9F);
  Release(At(98, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("capture", "begin", "end", "click"));

  Press(At(0, 0));
  Move(At(300, 0));
  // A touch that began on UI stays with it, even where there is none under the finger.
  EXPECT_TRUE(Router().IsTouchOnUi());
  Release(At(300, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("capture", "begin", "end"));

  Press(At(0, 0));
  // Losing focus ends the touch with "end" but no click, and the later release finds no touch to
  // finish.
  app->SetFocus(false);
  RunFrames();
  app->SetFocus(true);
  Release(At(0, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("capture", "begin", "end"));

  Press(At(0, 0));
  // Hiding the page lets go of the touch, so "end" comes without a click.
  page.SetVisible(false);
  Move(At(1, 0));
  EXPECT_FALSE(Router().IsTouchOnUi());
  Release(At(1, 0));
  EXPECT_THAT(TakeHeard(), ElementsAre("capture", "begin", "end"));
}

TEST_F(TouchRouting, AWindowMayDisposeItselfInsideItsOwnHandler) {
  const Ref<Group> page = Show(R"({"children": [
      {"name": "close", "type": "button", "size": 200, "children": [{"name": "title", "text": "CLOSE"}]},
      {"name": "keeper", "text": "stays"}]})");
  const Ref<Widget> close = page->At("close");
  const Ref<Widget> keeper = page->At("keeper");
  Listen(close->onRemovedFromStage, "removed");
  Listen(page->onClick, "bubbled");
  close->TweenScale(2, 0.5F).OnComplete([this] { heard.emplace_back("tween"); });
  // Disposes the window and goes on using its parts. Text can still be set and read, and a widget
  // that is moved to the root before the handler returns stays alive.
  close->onClick.Add({close.Get(), [&] {
                        page->Parent()->Dispose();
                        close->SetText("BYE");
                        heard.push_back(close->Text());
                        TheStage().Root().AddChild(*keeper);
                      }});

  // Finger 1 holds the button while another finger clicks it. Its release comes after the button
  // is gone and must do nothing.
  Press(At(0, 0), 1);
  Tap(At(0, 0));
  EXPECT_FALSE(page || close);
  EXPECT_TRUE(keeper && !keeper->IsDisposed());
  Release(At(0, 0), 1);
  RunFor(1);
  // "removed" is heard during Dispose(), before the text is noted. The click does not bubble to
  // the disposed page, and the tween, half a second long, does not complete in the second that
  // follows.
  EXPECT_THAT(TakeHeard(), ElementsAre("removed", "BYE"));
}

TEST_F(TouchRouting, AFingerScrollsAListInsteadOfClickingItsItem) {
  auto& list = Show(R"({"children": [{"name": "list", "type": "list", "size": [200, 300],
      "children": [{"type": "button", "size": [200, 100], "repeat": 10}]}]})")
                   .At<ListWidget>("list");
  list.onClickItem.Add({&owner, [this](int index) { heard.push_back(std::to_string(index)); }});

  Press(At(0, 120));
  Move(At(0, -80));
  // The finger rests before it lifts, so the list stays where it was dragged and no fling follows.
  RunFor(0.2F);
  Release(At(0, -80));
  RunFor(1);
  EXPECT_FLOAT_EQ(list.Scroll()->Position(), 200);
  Tap(At(0, 0));
  Tap(At(0, 200));
  // The list's top is at -150, so the tap at 0 is 150 down in the view and 350 down in the content
  // after the scroll of 200: item 3. The tap at 200 is below the list, and the drag itself clicked
  // nothing.
  EXPECT_THAT(TakeHeard(), ElementsAre("3"));
  EXPECT_TRUE(list.CellOf(3)->As<Button>()->IsSelected());

  list.Scroll()->SetTouchEffect(false);
  Press(At(0, 120));
  Release(At(0, -80));
  EXPECT_FLOAT_EQ(list.Scroll()->Position(), 200);
}

TEST_F(TouchRouting, DragsSlidesAndTypes) {
  Group& page = Show(R"({"children": [
      {"name": "handle", "size": 100, "draggable": true},
      {"name": "volume", "type": "slider", "size": [400, 50], "position": [0, 300], "children": [{"name": "title", "text": ""}]},
      {"name": "field", "type": "input", "size": [400, 50], "position": [0, 500]}]})");
  Widget& handle = page.At("handle");
  const Vec2 handleStart = handle.Position();
  handle.onDragStart.Add({&owner, [&page](WidgetTouch& touch) {
                            // Refuses the handle's own drag and hands the same finger to the page,
                            // so the page moves and the handle keeps its place within it.
                            touch.preventDrag = true;
                            page.StartDrag(touch.finger);
                          }});
  Press(At(0, 0));
  Release(At(0, -100));
  EXPECT_EQ(handle.Position(), handleStart);
  EXPECT_EQ(page.Position(), Vec2(0, -100));

  // The page now sits 100 higher, which brings the slider from 300 to 200 and the field from 500
  // to 400. The slider runs from -200 to 200, so 100 is three quarters along.
  Tap(At(100, 200));
  EXPECT_EQ(page.At("volume/title").Text(), "75%");

  Tap(At(0, 400));
  TheStage().TypeText("4关");
  // Takes back one whole character, although it is several bytes long.
  TheStage().EraseBack();
  TheStage().TypeText("2");
  // A tap elsewhere takes the focus from the field, so the text typed next goes nowhere.
  Tap(At(0, 600));
  TheStage().TypeText("lost");
  EXPECT_EQ(page.At("field").Text(), "42");
}

}  // namespace
}  // namespace engine
