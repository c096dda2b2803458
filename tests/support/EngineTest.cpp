/*
 * Starts, steps and stops the headless application for each test. Time passes only in fixed steps
 * through RunFrame, and each touch is posted first and then given one frame to take effect. Each
 * stop made here compares the fault count with what the test expected.
 */
#include "support/EngineTest.h"

#include "engine/base/GameClock.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"

namespace engine {

Options TestOptions(const TempFolder& home) {
  return {.home = home.Path(), .contentFolder = InstalledContentFolder(), .seed = 1, .now = LocalTime{2026, 3, 2, 9}};
}

void ExpectFaults(int count) {
  std::string listing;
  for (const std::string& fault : FirstFaults()) listing += "  " + fault + "\n";
  EXPECT_EQ(FaultCount(), count) << listing;
}

EngineTest::EngineTest() {
  // The source is shared, so a file added after the start still lands in it.
  options.extraContent = files;
  app.emplace(options);
}

EngineTest::~EngineTest() {
  // The application goes first, so that faults logged during its shutdown are counted too.
  app.reset();
  ExpectFaults(expectedFaults);
}

void EngineTest::Restart() {
  if (app) app->Quit();
  app.reset();
  // The expectation is used up by the run that ends here, and the next run starts from zero.
  ExpectFaults(std::exchange(expectedFaults, 0));
  app.emplace(options);
}

Node& EngineTest::Build(std::string_view json, Node* parent) {
  Node* root = Template(Content::Parse(json, "inline.json", BuiltIn())).Instantiate(parent);
  if (!root) throw ContentError(FirstFaults().back());
  return *root;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app->RunFrame(kFixedStep);
}

// Rounds to the nearest whole number of steps.
void EngineTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFixedStep))); }

void EngineTest::Press(const Vec2& point, int finger) {
  TheInput().Post({InputEvent::Kind::Press, finger, point});
  RunFrames();
}

void EngineTest::Move(const Vec2& point, int finger) {
  TheInput().Post({InputEvent::Kind::Move, finger, point});
  RunFrames();
}

void EngineTest::Release(const Vec2& point, int finger) {
  TheInput().Post({InputEvent::Kind::Release, finger, point});
  RunFrames();
}

void EngineTest::Tap(const Vec2& point) {
  Press(point);
  Release(point);
}

}  // namespace engine
