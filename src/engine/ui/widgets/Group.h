#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Sighting.h"
#include "engine/ui/widgets/Controller.h"
#include "engine/ui/widgets/ScrollPane.h"
#include "engine/ui/widgets/Transition.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

/// A widget with named children, controllers and transitions: what a component of a package becomes.
/// It takes no touches of its own unless it blocks, scrolls or has a click handler.
class Group : public Widget {
 public:
  /// Moves a widget here, out of wherever it was, in front of the children of its sorting order.
  void AddChild(Widget& child);

  /// Takes a child out without disposing it. Does nothing for a widget that is not a child.
  void RemoveChild(Widget& child);

  /// Back to front.
  int ChildCount() const { return static_cast<int>(children.size()); }
  Widget& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }

  /// A copy of the list, so the children may be moved or disposed while it is walked.
  std::vector<Widget*> Children() const { return children; }

  /// The widget at a path of child names ("main/settingBtn"); null when there is none, or it is not a `T`.
  Widget* Find(std::string_view path) const;
  template <class T>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(Find(path));
  }

  /// As `Find`, for a widget that must be there: throws a `ContentError` that names the file and the path.
  template <class T = Widget>
  T& At(std::string_view path) const {
    T* found = Find<T>(path);
    if (!found) ThrowMissing(Find(path) ? "has the wrong kind of child" : "lacks the child", path);
    return *found;
  }

  Controller* FindController(std::string_view name) const;
  Transition* FindTransition(std::string_view name) const;

  /// As `FindController`, throwing like `At`.
  Controller& ControllerNamed(std::string_view name) const;

  /// Null unless the group scrolls.
  ScrollPane* Scroll() const { return scroll.get(); }

  bool IsControl() const override;

  /// A group that opens by itself, not under the finger that asked for it ("popup" in content). Its controls swallow
  /// touches until every one of them has stood in full view for a moment (`Sighting`). After that it is settled for as
  /// long as it stays in view, and a control that comes into it later waits only for itself.
  bool IsPopup() const { return popup != nullptr; }

  /// Whether a control of this popup may take a touch now.
  bool HasSeen(const Widget& control) const;

 protected:
  void DeclareFields(Fields& fields) override;
  void OnBuilt() override;
  void OnResized(Vec2 growth) override;
  void OnTouch(TouchPhase phase, WidgetTouch& touch) override;
  void Paint(Painter& painter, const Pen& pen) override;
  Widget* Pick(Vec2 point) override;
  void SetOnStage(bool value) override;

  /// After a child came or went, or the group was resized.
  virtual void Arrange();
  virtual void OnScrolled() {}

  /// What a child is called in a `Path`.
  virtual std::string PathNameOf(const Widget& child) const { return child.Name(); }

  /// Makes the group scroll, and clip.
  void EnableScrolling(ScrollAxis axis);

  [[noreturn]] void ThrowMissing(std::string_view problem, std::string_view item) const;

 private:
  friend class ScrollPane;
  friend class Stage;
  friend class Widget;
  friend class WidgetBuilder;

  struct Popup {
    struct Control {
      Sighting sighting;
      std::int64_t watchedFrame = 0;
    };
    std::unordered_map<const Widget*, Control> controls;
    std::int64_t watchedFrame = -2;
    bool hasSettled = false;
  };

  /// At the end of a frame in which the popup is in view, with what the groups above do to its alpha.
  void WatchPopup(float alpha, std::int64_t frame, float seconds);

  Vec2 ContentShift() const { return scroll ? scroll->ContentShift() : Vec2(0); }

  std::vector<Widget*> children;
  std::vector<std::unique_ptr<Controller>> controllers;
  std::vector<std::unique_ptr<Transition>> transitions;
  std::unique_ptr<ScrollPane> scroll;
  std::unique_ptr<Popup> popup;
  std::string file;  ///< The content file that it was built from.
  bool clips = false;
};

}  // namespace engine
