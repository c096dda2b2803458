/*
 * Checks the UI by the pixels it leaves in screenshots: colours, fills, clips, text sizes, and
 * pictures and fonts that load late or not at all. The window is half the design size, so one
 * pixel covers two design units, and a black page lies behind what the tests add. Samples are
 * therefore given in design units from the centre and halved before they are looked up. Drawing a
 * frame is also what asks for pictures, so the tests that wait for decoding keep drawing.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/content/ContentSource.h"
#include "engine/host/Picture.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

class UiDrawing : public UiTest {
 protected:
  UiDrawing() {
    Resize(375, 667);
    Show(R"({"children": [{"type": "image", "stretch": "both", "color": "#000"}]})");
  }

  /// The bounds of all that is not black, in design units from the centre.
  Area Inked() {
    const Picture shot = app->Screenshot();
    // Starts inside out, so the first inked pixel sets both corners. With no ink at all the size
    // stays far below zero, which fails a test for a least size.
    Area inked{Vec2(1e6F), Vec2(-1e6F)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // The middle of a pixel in design units: pixel (187, 333) of 375 by 667 gives (0, 0).
        const Vec2 point = (Vec2(x, y) + 0.5F) * 2.0F - kDesignSize * 0.5F;
        if (shot.At(x, y).r > 0.5F) inked = {glm::min(inked.min, point), glm::max(inked.max, point)};
      }
    }
    return inked;
  }
};

TEST_F(UiDrawing, ColoursFillsClipsAndStacks) {
  Show(R"({"children": [
      {"type": "image", "size": 200, "position": [0, -400], "color": "#f00", "fill": 0.625, "fillMode": "clockwise"},
      {"type": "image", "size": 200, "position": [0, -150], "color": "#0f0", "radius": 60, "border": 12, "borderColor": "#fff"},
      {"size": 100, "position": [0, 100], "clip": true, "alpha": 0.5, "children": [{"type": "image", "size": 200}]},
      {"type": "image", "size": 100, "position": [-200, 100], "color": "#0f0", "grey": true},
      {"type": "image", "size": 200, "position": [0, 400], "color": "#f00"}]})");
  Build(R"({"components": {"Canvas": {}}, "children": [
      {"position": [50, -400, 0], "rotation": [0, 0, 90], "components": {"CanvasRect": {"size": 100},
       "CanvasImage": {"color": "#00f", "additive": true, "fill": 0.5}}}]})");
  const Picture shot = app->Screenshot();

  struct Sample {
    const char* what;
    Vec2 at;
    Vec3 color;
  };
  // A fill of 0.625 is 225 degrees clockwise from the top: the sample at about 196 is red, the one
  // at about 254 is not. The rounded corner's sample is some 74 units from the centre of an arc
  // with radius 60. The clip ends at y = 150. On the canvas y points up, so -400 lands on the
  // square at 400, and the quarter turn makes a fill from the left rise from the bottom; blue is
  // added to the red there.
  for (const Sample& sample : {
           Sample{"first quarter of the dial", {50, -450}, {1, 0, 0}},
           Sample{"before the dial's hand", {-20, -330}, {1, 0, 0}},
           Sample{"after the dial's hand", {-70, -380}, {0, 0, 0}},
           Sample{"rounded middle", {0, -150}, {0, 1, 0}},
           Sample{"rim", {94, -150}, {1, 1, 1}},
           Sample{"rounded corner", {92, -58}, {0, 0, 0}},
           Sample{"inside the clip", {40, 140}, Vec3(0.5F)},
           Sample{"outside the clip", {40, 160}, {0, 0, 0}},
           Sample{"grey", {-200, 100}, Vec3(0.59F)},
           Sample{"canvas over toolkit, filled upwards once turned", {50, 425}, {1, 0, 1}},
           Sample{"unfilled half", {50, 375}, {1, 0, 0}},
       }) {
    const Vec2 pixel = (sample.at + kDesignSize * 0.5F) * 0.5F;
    EXPECT_LT(Distance(shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).Rgb(), sample.color), 0.02F)
        << sample.what;
  }
}

TEST_F(UiDrawing, APictureThatGrowsKeepsShowingWhileASharperCopyIsDecoded) {
  Node& canvas = Build(R"({"components": {"Canvas": {}}, "children": [{"name": "rays", "base": "Canvas/Kit/Picture",
      "params": {"sprite": "UI/Base/sunburst", "size": 24}}]})");
  Node& rays = *canvas.Find("rays");
  // Half the design size is the centre, and half again turns it into pixels.
  const Vec2 centre = kDesignSize * 0.25F;
  const auto isShown = [&] {
    return app->Screenshot().At(static_cast<int>(centre.x), static_cast<int>(centre.y)).r > 0.5F;
  };
  bool shown = false;
  // Each look draws a frame. The assignment in the condition ends the loop at the first one that
  // shows the picture, and the count keeps a failure from hanging the test.
  for (int frame = 0; frame < 2000 && !(shown = isShown()); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(shown) << "a picture decoded ahead shows once it is decoded";

  rays.SetLocalScale(Vec3(30));  // Far past what its copy in the atlas can show sharply.
  for (int frame = 0; frame < 20; ++frame) {
    // The coarse copy has to stand in while the sharper one is decoded; one frame without the
    // picture would be seen as a flicker.
    EXPECT_TRUE(isShown()) << "frame " << frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST_F(UiDrawing, APictureShownLargeAndSmallAtOnceGetsASharpCopyForTheLargeOne) {
  // The small copy asks for its picture first in each frame, and must not take the sharper decoding for its own.
  Node& canvas = Build(R"({"components": {"Canvas": {}}, "children": [
      {"base": "Canvas/Kit/Picture", "params": {"sprite": "UI/Base/disc", "size": 40}, "position": [0, -560, 0]},
      {"name": "large", "base": "Canvas/Kit/Picture", "params": {"sprite": "UI/Base/disc", "size": 40}}]})");
  const Asset<Sprite> disc = BuiltIn().Load<Sprite>("UI/Base/disc");
  // Runs at least 30 frames, well past the change at frame 5, and then until no decoding is under
  // way, so the shot shows the final copy.
  for (int frame = 0; frame < 30 || disc->IsDecodingAhead(); ++frame) {
    if (frame == 5) canvas.Find("large")->SetLocalScale(Vec3(30));
    app->DrawOffscreen();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Its full-size copy is blown up 2.3 times here, which blurs each edge over two or three pixels; the half-size copy
  // would blur it over twice as many.
  const Picture shot = app->Screenshot();
  // The disc is now 1200 units high, so the middle column crosses its edge twice, at top and
  // bottom. Three pixels for each edge make the limit of 6. The small disc lies within the large
  // one and adds no edge.
  int blurred = 0;
  for (int y = 0; y < shot.height; ++y) {
    const float red = shot.At(shot.width / 2, y).r;
    blurred += red > 0.1F && red < 0.9F;
  }
  EXPECT_LE(blurred, 6);
}

TEST_F(UiDrawing, TextWrapsAndShrinksToItsBoxInEitherScript) {
  struct Case {
    std::string fields;
    Vec2 least;
    Vec2 most;
  };
  // Without wrapping the text shrinks to one line as wide as its box; with it, the lines fill the
  // height and stay larger. Six characters of 60 need 360 units, so a box of 200 takes three a
  // line, on two lines. The outline of 10 adds to the letter on both sides.
  for (const Case& each : {
           Case{R"("text": "FAR TOO LONG FOR ONE LINE", "size": [300, 300])", {260, 8}, {300, 24}},
           Case{R"("text": "FAR TOO LONG FOR ONE LINE", "size": [300, 300], "wrap": true)", {200, 150}, {300, 300}},
           Case{R"("text": "第十五关解锁", "size": [200, 0], "wrap": true)", {165, 115}, {200, 140}},
           Case{R"("text": "H", "outline": 10, "outlineColor": "#fff")", {50, 58}, {66, 68}},
       }) {
    Group& page = Show(R"({"children": [{"fontSize": 60, )" + each.fields + "}]}");
    const Area inked = Inked();
    // Clamping changes nothing only if both width and height lie within their limits.
    EXPECT_EQ(glm::clamp(inked.Size(), each.least, each.most), inked.Size())
        << each.fields << ": " << inked.Size().x << " x " << inked.Size().y;
    EXPECT_LT(Length(inked.Centre()), 6) << each.fields;
    // Otherwise the ink of this case would count in the next.
    page.Dispose();
  }
}

TEST_F(UiDrawing, AFontTooLargeToReadIsAFaultAndTheOtherDrawsInItsPlace) {
  BuiltIn().Mount(std::make_shared<FolderSource>(home / "content"));
  // Grows an empty file to one byte over the limit, without having to build that much content in
  // memory.
  std::filesystem::resize_file(home.Write("content/Fonts/Latin.otf", ""), kMostContentBytes + 1);
  Show(R"({"children": [{"fontSize": 60, "text": "H"}]})");
  // The refused font is the Latin one, so the "H" must come from the other.
  EXPECT_GT(Inked().Size().x, 20);
  EXPECT_EQ(log.Count("Fonts/Latin.otf: 67108865 bytes is more than content may hold"), 1);
  ++expectedFaults;
}

}  // namespace
}  // namespace engine
