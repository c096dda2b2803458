#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/ui/widgets/Group.h"

namespace engine {

class TextInput;

/// The toolkit's tree of widgets, with the fingers and the keyboard that act on it. Points are in the root's space.
class Stage final : public Object {
 public:
  Stage();

  /// Always covers the window. Its touch signals hear every finger that the canvas leaves, on a widget or not.
  Group& Root() const { return *root; }

  /// Switched off, the toolkit takes no new touches.
  bool IsTouchable() const { return root->IsTouchable(); }
  void SetTouchable(bool value) { root->SetTouchable(value); }

  /// The widget that would take a touch at this point, or null.
  Widget* WidgetAt(Vec2 point) const { return root->HitTest(point); }

  /// The widget under the finger that moved last, or null.
  Widget* TouchTarget() const { return touchTarget.Get(); }

  /// Whether a finger is down on a widget that it can still reach.
  bool Holds(int finger) const;

  // For the `TouchRouter`.

  void Press(int finger, Vec2 point);
  void Move(int finger, Vec2 point);
  void Release(int finger, Vec2 point);
  void Cancel(int finger);

  // The keyboard, which belongs to the text input that was touched last, for as long as that shows.

  bool IsTyping() const { return Focus() != nullptr; }
  TextInput* Focus() const;
  void SetFocus(TextInput& input);
  void TypeText(std::string_view utf8) const;
  void EraseBack() const;
  void EndTyping();

  void Draw(Painter& painter, const Pen& pen) const { root->Draw(painter, pen); }

  /// At the end of each frame, drawn or not: notes which controls of each popup the player can see, and for how long.
  void Watch(float seconds);

  /// The frame's last phase.
  void DestroyDisposed();

  /// Whether a window comes to the front when touched; windows read it as they are made.
  bool bringWindowToFrontOnClick = true;

 private:
  friend class Widget;

  struct Finger {
    WidgetTouch touch;
    std::vector<Ref<Widget>> chain;  ///< What it landed on, and the groups above that then.
    Ref<Widget> dragged;
    bool isDown = false;
    bool hasTravelled = false;
  };

  Finger* FindFinger(int finger) const;
  Finger& FreeFinger();
  void StartDrag(Widget& widget, int finger) const;
  bool IsClick(const Finger& finger) const;
  static void OfferDrag(Finger& finger);
  static void FindPopups(Widget& widget, float alpha, std::int64_t frame, float seconds);
  static void Deliver(Finger& finger, TouchPhase phase);

  /// Visits what is left of the finger's chain, from its target up.
  template <class Visit>
  static void Bubble(const Finger& finger, const Visit& visit);

  std::vector<std::unique_ptr<Widget>> widgets;
  std::vector<std::unique_ptr<Finger>> fingers;
  std::vector<Widget*> disposed;
  Group* root = nullptr;
  Ref<Widget> touchTarget;
  Ref<TextInput> focus;
};

inline Stage& TheStage() { return Service<Stage>(); }

}  // namespace engine
