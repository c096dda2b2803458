/*
 * Covers the widget toolkit from layout to loading: anchors, controllers and transitions, virtual
 * lists, loaders, model holders, packages and damaged content. Most tests describe a page in JSON,
 * show it through UiTest, change it by its controllers, scroll or window size, and read the
 * widgets' state. Damaged content is expected to be logged as a fault that names its file.
 * `expectedFaults` has to grow with each such fault.
 */
#include <chrono>
#include <thread>

#include "engine/render/Camera.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/canvas/CanvasRect.h"
#include "engine/ui/draw/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Widgets = UiTest;

TEST_F(Widgets, BothSystemsKeepToTheirAnchorsAtEveryWindowShape) {
  Group& page = Show(R"({"children": [
      {"name": "middle", "size": 100, "position": [30, 40]},
      {"name": "corner", "size": 100, "anchor": "bottomRight", "position": [-60, -70]},
      {"name": "bar", "size": [0, 80], "anchor": "top", "stretch": "width", "inset": 20, "position": [0, 40],
       "children": [{"name": "end", "size": 10, "anchor": "right"}]}]})");
  // The page already follows the root's size since Show(). Adding the same relation again must not
  // make it grow twice.
  page.AddRelation(TheStage().Root(), Relation::Size);
  page.AddRelation(TheStage().Root(), Relation::Centre);
  // Moving the pivot must leave the widget where its anchor put it.
  page.At("corner").SetPivot({0, 0});
  // The same layout with y upwards, hence the opposite signs. The inactive bar has to be placed
  // like the others.
  Node& canvas = Build(R"({"components": {"Canvas": {}}, "children": [
      {"name": "middle", "position": [30, -40, 0]},
      {"name": "corner", "position": [-60, 70, 0], "components": {"CanvasRect": {"anchor": "bottomRight"}}},
      {"name": "bar", "position": [0, -40, 0], "active": false,
       "components": {"CanvasRect": {"size": [0, 80], "anchor": "top", "stretch": "width", "inset": 20}},
       "children": [{"name": "end", "components": {"CanvasRect": {"anchor": "right"}}}]}]})");

  for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1280, 720)}) {
    Resize(static_cast<int>(window.x), static_cast<int>(window.y));
    // The stage is scaled so that it never gets smaller than the design on either axis. For 1280
    // by 720 the smaller ratio is 720 / 1334, or about 0.54, which gives a stage of about 2372 by
    // 1334.
    const Vec2 size = window / std::min(window.x / 750, window.y / 1334);
    // The bar is inset by 20 at both ends, so its right end is at the stage's width less 20, and
    // 40 down.
    for (const auto& [path, centre] : {std::pair{"middle", size / 2.0F + Vec2(30, 40)},
                                       {"corner", size - Vec2(60, 70)},
                                       {"bar/end", Vec2(size.x - 20, 40)}}) {
      const Widget& widget = page.At(path);
      EXPECT_LT(Distance(widget.PointToStage(widget.Size() / 2.0F), centre), 0.01F) << path << " at " << window.x;
      EXPECT_LT(Distance(CanvasRect::ToStage(canvas.At(path)).origin, centre), 0.01F) << path << " at " << window.x;
    }
  }
}

TEST_F(Widgets, PagesShowAndRestyleWidgetsAndStartTransitions) {
  Group& page = Show(R"({
      "controllers": {"page": ["menu", "battle", "end"], "offer": 2},
      "children": [{"name": "box", "alpha": 0.8, "show": {"page": ["menu", 2], "offer": 0},
                    "looks": {"page": {"end": {"alpha": 0.2}}}, "tween": 1, "ease": "linear"}],
      "transitions": {"spin": {"on": {"offer": 1}, "tracks": {"box": {
          "rotation": [[0, 10], [1, 110]], "grey": [[0, false], [0.75, true]]}}}}})");
  Widget& box = page.At("box");
  Controller& pages = page.ControllerNamed("page");

  // "battle" is not among the box's pages, so it is not shown, while its own visible flag stays as
  // it was.
  pages.SetPage("battle");
  EXPECT_FALSE(box.IsShown());
  EXPECT_TRUE(box.IsVisible());
  page.ControllerNamed("offer").SetPage(1);
  // The transition sets its first key at once, even on a box that is not shown.
  EXPECT_EQ(box.Rotation(), 10);
  pages.SetPage(2);
  // Both controllers must agree: "end" is an allowed page, but the offer is still at 1.
  EXPECT_FALSE(box.IsShown());
  page.ControllerNamed("offer").SetPage(0);
  EXPECT_TRUE(box.IsShown());

  RunFor(0.5F);
  // Halfway from 0.8 to 0.2, and from 10 to 110. Leaving offer 1 did not stop the transition, and
  // grey is a step that waits for 0.75 seconds.
  EXPECT_NEAR(box.Alpha(), 0.5F, 0.02F);
  EXPECT_NEAR(box.Rotation(), 60, 2);
  EXPECT_FALSE(box.IsGrey());
  {
    // While this object lives, looks are applied without their tween. The tween under way must be
    // dropped too, or it would pull the alpha off 0.8 again.
    const Controller::Instantly instantly;
    pages.SetPage(0);
    EXPECT_EQ(box.Alpha(), 0.8F);
  }
  RunFor(1);
  EXPECT_EQ(box.Alpha(), 0.8F);
  EXPECT_EQ(box.Rotation(), 110);
  EXPECT_TRUE(box.IsGrey());
  EXPECT_THROW(pages.SetPage(3), ContentError);
}

TEST_F(Widgets, ALoopingListBindsOnlyWhatComesIntoViewInTheOrderItComes) {
  auto& reel = Show(R"({"children": [{"name": "reel", "type": "list", "size": [100, 320], "gap": 10,
      "children": [{"size": 100, "repeat": 5}]}]})")
                   .At<ListWidget>("reel");
  std::vector<int> bound;
  // Leaves the index in the cell, so a reused cell that was not bound again would show up below.
  reel.itemRenderer = {&owner, [&bound](int index, Widget& cell) { bound.push_back(cell.data = index); }};
  reel.SetVirtual(true);
  reel.SetItemCount(100);
  reel.ScrollToView(2);
  EXPECT_THAT(bound, ElementsAre(0, 1, 2));

  struct Step {
    float by;
    std::vector<int> binds;
    int inMiddle;
  };
  // Cells lie 110 apart and the view is 320 high. Up by 30 the view starts at -30, and item 99,
  // which ends at -10, comes in; the first 0.1 only showed the gap. At -330 items 98 and 97 are
  // bound in the order in which they appear. The last step is a whole round of 100 cells, which
  // ends on the same view and binds nothing.
  for (const Step& step : {Step{-0.1F, {}, 1}, Step{-29.9F, {99}, 1}, Step{-80, {}, 0}, Step{-220, {98, 97}, 98},
                           Step{330, {0, 1, 2}, 1}, Step{100 * 110, {}, 1}}) {
    bound.clear();
    reel.Scroll()->Test(0, step.by);
    EXPECT_EQ(bound, step.binds) << step.by;
    const Widget* middle = reel.CellOf(step.inMiddle);
    ASSERT_NE(middle, nullptr) << step.by;
    EXPECT_EQ(middle->data, step.inMiddle);
    // The farthest case is the view at -30, where the middle cell's centre is at 190, 30 away from
    // 160.
    EXPECT_NEAR(reel.PointFromStage(middle->PointToStage({50, 50})).y, 160, 31) << step.by;
  }
  // Scrolling reuses cells instead of adding more.
  EXPECT_EQ(reel.ChildCount(), 5);
}

TEST_F(Widgets, ADamagedListShowsAScreenfulAtMostWhereverItIsScrolled) {
  // With a side of 1e-30 a screenful would be some 3e32 cells, and as the list loops, its 100
  // items would not limit that.
  for (const float side : {100.0F, 1e-30F}) {
    SCOPED_TRACE(side);
    auto& reel = Show(fmt::format(R"({{"children": [{{"name": "reel", "type": "list", "size": [100, 320],
        "children": [{{"size": {}, "repeat": 5}}]}}]}})",
                                  side))
                     .At<ListWidget>("reel");
    int bound = 0;
    reel.itemRenderer = {&owner, [&bound](int, Widget&) { ++bound; }};
    reel.SetVirtual(true);
    reel.SetItemCount(100);
    // Jumps close to the largest float, so that adding or dividing positions may overflow.
    for (const float by : {0.0F, 3e38F, -3e38F, 3e38F}) reel.Scroll()->Test(0, by);
    EXPECT_EQ(bound > 0, side > 1) << "a cell of next to no size is no cell";
    EXPECT_LE(reel.ChildCount(), 512);
  }
}

TEST_F(Widgets, ARendererMayShortenItsOwnList) {
  AddFile("UI/Test/Cell.json", R"({"text": "", "size": 100})");
  auto& list = Show(R"({"children": [
      {"name": "buffs", "type": "list", "item": "UI/Test/Cell", "size": [200, 400], "lanes": 2}]})")
                   .At<ListWidget>("buffs");
  std::vector<std::string> buffs{"a", "expired", "b", "expired", "c"};
  list.itemRenderer = {&owner, [&](int index, Widget& cell) {
                         // at() throws if the list asks for an index beyond the shortened vector.
                         cell.SetText(buffs.at(index));
                         if (cell.Text() != "expired") return;
                         buffs.erase(buffs.begin() + index);
                         // Calls back into the list while it is binding. Item 1 goes first and
                         // leaves a, b, expired, c; then item 2 goes, and a, b, c remain.
                         list.SetItemCount(static_cast<int>(buffs.size()));
                       }};
  list.SetVirtual();
  list.SetItemCount(5);

  std::string shown;
  // Cells left over from the longer list may still be children, so only those shown count.
  for (const Widget* cell : list.Children()) shown += cell->IsShown() ? cell->Text() : "";
  EXPECT_EQ(shown, "abc");
  // With two lanes of 100 the second item sits beside the first and the third starts the next row.
  EXPECT_EQ(list.CellOf(1)->Position(), Vec2(100, 0));
  EXPECT_EQ(list.CellOf(2)->Position(), Vec2(0, 100));
}

TEST_F(Widgets, ALoaderPlaysFramesAndFaultsOnAMissingItem) {
  AddFile("UI/Test/blink.json", R"({"frames": ["UI/Base/disc", "UI/Base/ring"], "fps": 4})");
  auto& loader = Show(R"({"children": [{"name": "eft", "type": "loader"}]})").At<Loader>("eft");
  loader.SetIcon("UI/Test/blink");
  loader.PlayFrames(0, loader.FrameCount(), 2, {&owner, [this] { heard.emplace_back("end"); }});
  // Two frames at 4 a second, played twice, take 1 second. At 0.6 the second round shows its first
  // frame; at 1.2 it is over and the last frame stays.
  RunFor(0.6F);
  EXPECT_EQ(loader.GetSprite()->Path(), "UI/Base/disc");
  EXPECT_THAT(heard, IsEmpty());
  RunFor(0.6F);
  EXPECT_EQ(loader.GetSprite()->Path(), "UI/Base/ring");
  EXPECT_THAT(heard, ElementsAre("end"));

  loader.SetIcon("UI/Test/nothing");
  EXPECT_EQ(loader.GetSprite(), nullptr);
  // Counts the fault as expected and compares with that count in one step.
  EXPECT_EQ(log.Count("UI/Test/nothing"), ++expectedFaults);
}

TEST_F(Widgets, AHolderKeepsItsModelFromTheWorldAndGivesItBackAsItWas) {
  auto& holder = Show(R"({"children": [{"name": "stand", "type": "graph"}]})").At<GraphHolder>("stand");
  const Ref<Node> first = Build(R"({"children": [{"name": "blade", "layer": 9}]})");
  const Ref<Node> second = Build("{}");
  holder.Host(*first);
  EXPECT_EQ(first->At("blade").Layer(), kUiLayer);
  // Hosting another model hands the first one back, with the layer that each of its nodes had
  // before.
  holder.Host(*second);
  EXPECT_EQ(first->At("blade").Layer(), 9);

  holder.Parent()->Dispose();
  // Nodes are destroyed at the end of a frame. The model still held goes with the holder; the one
  // given back earlier does not.
  RunFrames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST_F(Widgets, APackageMayComeFromAStoreOfItsOwn) {
  const auto bundle = std::make_shared<MemorySource>();
  bundle->files["UI/Extra/Tag.json"] = R"({"sprite": "UI/Base/pill"})";
  // The bundle holds only the component. Its sprite is found through the store's parent, the
  // built-in assets.
  Assets store(&BuiltIn());
  store.Mount(bundle);
  ASSERT_TRUE(Service<Packages>().Add("Extra", store));
  const Widget* tag = Service<Packages>().Create("Extra", "Tag");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->Size(), BuiltIn().Load<Sprite>("UI/Base/pill")->Size());

  EXPECT_FALSE(Service<Packages>().Add("Absent"));
  EXPECT_EQ(log.Count("UI/Absent/"), ++expectedFaults);
}

TEST_F(Widgets, APictureDecodedAheadComesOutTheSameAndADamagedOneStillFaults) {
  const std::string file = BuiltIn().ReadFile("UI/Base/sunburst.png").value();
  const Sprite ahead("UI/Base/sunburst", file);
  // The same bytes, decoded only when asked, as the measure for the other.
  const Sprite plain("UI/Base/sunburst", file);
  ahead.DecodeAhead();
  // The painter leaves a picture out while this holds, and draws one that nobody asked for ahead at once.
  for (int wait = 0; wait < 5000 && ahead.IsDecodingAhead(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(ahead.IsDecodingAhead());
  EXPECT_FALSE(plain.IsDecodingAhead());
  EXPECT_EQ(ahead.Decode().pixels, plain.Decode().pixels);

  // Half a file still starts like a picture and fails only while decoding. The fault must come out
  // even if the decoding was started ahead, and a picture 1 wide takes its place.
  const Sprite torn("UI/Test/torn", file.substr(0, file.size() / 2));
  torn.DecodeAhead();
  EXPECT_EQ(torn.Decode().width, 1);
  EXPECT_THAT(log.lines.back().text, HasSubstr("UI/Test/torn.png: damaged picture"));
  ++expectedFaults;
}

TEST_F(Widgets, ADamagedComponentIsAFaultThatNamesTheFileAndTheItem) {
  AddFile("UI/Test/torn.png", "not a picture");
  // Each pair is a damaged component and a word that the fault must contain. The first cannot be
  // parsed at all, so only its file name can be asked for.
  for (const auto& [json, culprit] : std::initializer_list<std::pair<const char*, const char*>>{
           {R"({"children": [)", "Bad"},
           {R"({"children": [{"type": "knob"}]})", "type"},
           {R"({"children": [{"text": "", "fontsize": 3}]})", "fontsize"},
           {R"({"children": [{"sprite": "UI/Test/absent"}]})", "UI/Test/absent"},
           {R"({"children": [{"show": {"ghost": 0}}]})", "ghost"},
           {R"({"controllers": {"tab": 2}, "children": [{"show": {"tab": 7}}]})", "no page \"7\""},
           {R"({"controllers": {"tab": 2}, "children": [{"looks": {"tab": {"1": {"weight": 1}}}}]})", "weight"},
           {R"({"transitions": {"pop": {"tracks": {"nobody": {}}}}})", "nobody"},
           {R"({"transitions": {"pop": {"tracks": {".": {"alpha": [[1, 0], [0, 1]]}}}}})", "order of time"},
       }) {
    // One counter serves for both the file's number and the faults expected so far, as each case
    // makes exactly one.
    const std::string item = "Bad" + std::to_string(++expectedFaults);
    AddFile("UI/Test/" + item + ".json", json);
    EXPECT_EQ(Service<Packages>().Create("Test", item), nullptr) << json;
    EXPECT_THAT(log.lines.back().text, testing::AllOf(HasSubstr("UI/Test/" + item + ".json"), HasSubstr(culprit)));
  }
  EXPECT_EQ(BuiltIn().Load<Sprite>("UI/Test/torn"), nullptr);
  EXPECT_THAT(log.lines.back().text, HasSubstr("UI/Test/torn.png"));
  ++expectedFaults;

  const Group& page = Show("{}");
  // Asking for a child that is not there throws to the caller instead of being logged. This is the
  // test's first Show(), hence Page1.
  EXPECT_THAT([&page] { page.At("okBtn"); },
              testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Page1.json"), HasSubstr("okBtn"))));
}

}  // namespace
}  // namespace engine
