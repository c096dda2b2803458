#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

namespace engine {

/// The options that every test starts from: headless, with the baked content, a fixed seed, and a clock that starts
/// at 09:00 on Monday 2 March 2026.
Options TestOptions(const TempFolder& home);

/// Fails the test, listing them, unless the log has counted exactly this many faults.
void ExpectFaults(int count);

/// A running headless engine with an empty scene and a home of its own. The test fails on a fault that it did not
/// expect.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits, and starts afresh from `options` with the same home and files.
  void Restart();

  /// Adds a content file, by path with suffix, in front of the baked ones.
  void AddFile(const std::string& path, std::string bytes) { files->files[path] = std::move(bytes); }

  /// Instantiates a template that is written out in the test. Throws when it is damaged.
  static Node& Build(std::string_view json, Node* parent = nullptr);

  void RunFrames(int count = 1);
  void RunFor(float seconds);

  /// One finger at a screen point (from the bottom left); each runs a frame.
  void Press(const Vec2& point, int finger = 0);
  void Move(const Vec2& point, int finger = 0);
  void Release(const Vec2& point, int finger = 0);

  /// Presses and releases.
  void Tap(const Vec2& point);

  TempFolder home;
  std::shared_ptr<MemorySource> files = std::make_shared<MemorySource>();
  Options options = TestOptions(home);
  std::optional<Application> app;
  LogTap log;
  int expectedFaults = 0;
};

}  // namespace engine
