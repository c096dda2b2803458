#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/ui/Anchoring.h"
#include "engine/ui/draw/Geometry.h"

namespace engine {

class Group;
class Painter;
class Widget;
struct Pen;

/// One finger on the stage. Its events go to the widget that it landed on, then to each group above, up to the root.
struct WidgetTouch {
  int finger = 0;
  Vec2 start;  ///< Where it landed, on the stage.
  Vec2 point;
  Vec2 step;  ///< How far the latest event moved it.
  Ref<Widget> target;
  bool mayClick = true;      ///< Cleared by whatever turns the touch into something else, such as scrolling.
  bool preventDrag = false;  ///< Set by an `onDragStart` handler to keep the widget where it is.
};

enum class TouchPhase { Begin, Move, End };

/// What a widget follows when another one is resized.
enum class Relation { Size, Centre, Middle };

/// A rectangle in the toolkit's tree. Lengths are design units, y runs down, and angles are degrees clockwise.
///
/// The stage owns every widget, in the tree or not, until the end of the frame in which it is disposed. So a `Widget*`
/// is good for the rest of the frame; keep a `Ref` for longer.
class Widget : public Object {
 public:
  template <class T, class... Args>
  static T& Create(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Hands a new widget over to the stage.
  static Widget& Adopt(std::unique_ptr<Widget> widget);

  /// Leaves the tree now, stops its `WidgetTween`s, and is destroyed with its children at the end of the frame.
  virtual void Dispose();
  /// Also true inside a disposed group, which stays whole until the end of the frame.
  bool IsDisposed() const;

  /// This widget as a `T`, or null when it is of another kind.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }

  const std::string& Name() const { return name; }
  void SetName(std::string_view value) { name = value; }

  /// The names down to this widget, joined by '/', from the nearest one that was made in code, such as a window.
  std::string Path() const;

  // The tree.

  Group* Parent() const { return parent; }
  void RemoveFromParent();

  /// Siblings are drawn by ascending sorting order, and among equals in the order they came.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value);
  void BringToFront();

  // Place and size.

  /// Of the top left corner in the parent, or of the pivot when that is the anchor.
  Vec2 Position() const { return position; }
  void SetPosition(Vec2 value) { position = value; }
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

  /// What the widget scales and turns about, in fractions of its size. It starts at the centre.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value, bool asAnchor = false);

  /// A shift on top of the position, for motion that leaves the layout alone.
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value) { offset = value; }
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { scale = value; }
  void SetScale(float value) { scale = Vec2(value); }
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }

  /// From now on, grows as `target` does, or keeps its centre or middle where it is relative to the target's.
  void AddRelation(Widget& target, Relation relation);

  /// A widget's own points are measured from its top left corner.
  Vec2 PointToStage(Vec2 point) const { return ToStage() * point; }
  Vec2 PointFromStage(Vec2 point) const { return ToStage().Unapply(point); }
  Affine ToStage() const;

  // Look.

  bool IsVisible() const { return visible; }
  void SetVisible(bool value) { visible = value; }

  /// Visible, and not hidden by the page of a controller. Says nothing of the groups above.
  bool IsShown() const { return visible && hidingPages == 0; }

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }

  // What only some kinds have; the others ignore it. A button's text and icon are those of its "title" and "icon".

  virtual const std::string& Text() const;
  virtual void SetText(std::string_view /*value*/) {}
  virtual void SetIcon(std::string_view /*address*/) {}
  virtual Color Tint() const { return kWhite; }
  virtual void SetTint(Color /*value*/) {}
  virtual float Fill() const { return 1; }
  virtual void SetFill(float /*amount*/) {}

  // `WidgetTween`s on this widget, from its present value.

  TweenBuilder TweenScale(float to, float seconds);
  TweenBuilder TweenAlpha(float to, float seconds);
  void StopTweens() { WidgetTween().CancelOn(*this); }

  // Touch.

  /// An untouchable widget and all inside it let touches through.
  bool IsTouchable() const { return touchable; }
  void SetTouchable(bool value) { touchable = value; }

  /// A disabled widget is grey and untouchable.
  bool IsEnabled() const { return touchable && !grey; }
  void SetEnabled(bool value);

  bool IsDraggable() const { return draggable; }
  void SetDraggable(bool value) { draggable = value; }

  /// Follows a finger that is down until it lifts.
  void StartDrag(int finger);

  /// Whether a touch on it does something: it is a button or the like, or somebody listens to it.
  virtual bool IsControl() const;

  /// The nearest popup group (`Group::IsPopup`) that holds this widget or is it, or null.
  Group* PopupAround();

  /// Whether it may take a touch: always, unless it lies in a popup that the player cannot have seen yet. Until then
  /// it swallows touches.
  bool IsSettled();

  /// The topmost widget of this subtree that takes a touch at a point of the parent's content, or null.
  Widget* HitTest(Vec2 point);

  Signal<> onClick;
  Signal<WidgetTouch&> onTouchCapture;  ///< As a touch begins, from the root down, before any `onTouchBegin`.
  Signal<WidgetTouch&> onTouchBegin;
  Signal<WidgetTouch&> onTouchMove;
  Signal<WidgetTouch&> onTouchEnd;
  Signal<WidgetTouch&> onDragStart;
  Signal<> onAddedToStage;
  Signal<> onRemovedFromStage;

  int data = 0;  ///< Free for the game's use.

 protected:
  /// Names what content may set, beyond the place and size.
  virtual void DeclareFields(Fields& fields);

  /// The size when content gives none.
  virtual Vec2 NaturalSize() const { return Vec2(0); }

  /// Once content has given it its fields and children.
  virtual void OnBuilt() {}
  virtual void OnResized(Vec2 /*growth*/) {}
  virtual void OnTouch(TouchPhase /*phase*/, WidgetTouch& /*touch*/) {}
  virtual void OnClicked(const WidgetTouch& /*touch*/) {}

  /// Draws in its own space.
  virtual void Paint(Painter& /*painter*/, const Pen& /*pen*/) {}

  /// As `HitTest`, for a point in its own space.
  virtual Widget* Pick(Vec2 point);
  virtual void SetOnStage(bool value);

 private:
  friend class Controller;
  friend class Group;
  friend class Stage;
  friend class WidgetBuilder;

  struct Follower {
    Ref<Widget> widget;
    bool size = false;
    Vec2 centre{0};  ///< 1 along each axis on which it keeps its centre.
  };

  bool IsReachable() const;
  Vec2 AnchorShare() const { return pivotIsAnchor ? pivot : Vec2(0); }
  Affine ToParent() const;
  void Draw(Painter& painter, const Pen& outer);
  void FollowParent(Vec2 parentGrowth);

  std::string name;
  Group* parent = nullptr;
  Vec2 position{0};
  Vec2 size{0};
  Vec2 pivot{0.5F};
  Vec2 offset{0};
  Vec2 scale{1};
  float rotation = 0;
  float alpha = 1;
  Anchoring anchoring{.point = Vec2(0)};
  std::vector<Follower> followers;
  int sortingOrder = 0;
  int hidingPages = 0;
  bool pivotIsAnchor = false;
  bool visible = true;
  bool grey = false;
  bool touchable = true;
  bool blocks = false;  ///< Takes touches although it does nothing with them.
  bool draggable = false;
  bool authored = false;
  bool onStage = false;
  bool disposed = false;
};

}  // namespace engine
