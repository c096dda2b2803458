#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Packages.h"
#include "engine/ui/widgets/Stage.h"
#include "engine/ui/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace engine {

/// An engine whose window has one pixel for each design unit.
class UiTest : public EngineTest {
 protected:
  UiTest() { Resize(750, 1334); }

  void Resize(int width, int height) {
    app->Resize(width, height);
    RunFrames();
  }

  /// Builds a component and shows it as a window would: named, and as large as the screen.
  Group& Show(std::string json) {
    const std::string item = "Page" + std::to_string(++pageCount);
    AddFile("UI/Test/" + item + ".json", std::move(json));
    const Ref<Widget> page = Service<Packages>().Create("Test", item);
    Group& root = TheStage().Root();
    auto& window = Widget::Create<Group>();
    window.SetName("Window");
    window.AddChild(*page);
    page->SetSize(root.Size());
    page->AddRelation(root, Relation::Size);
    root.AddChild(window);
    return *page->As<Group>();
  }

  /// The screen point this many design units right of and below the centre.
  static Vec2 At(float x, float y) {
    const Viewport& viewport = Service<Viewport>();
    return viewport.StageToScreen(viewport.Size() * 0.5F + Vec2(x, y));
  }

  /// A handler that notes its name in `heard`.
  template <class... Args>
  void Listen(Signal<Args...>& signal, const char* name) {
    signal.Add({&owner, [this, name] { heard.emplace_back(name); }});
  }

  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Object owner;
  std::vector<std::string> heard;
  int pageCount = 0;
};

}  // namespace engine
