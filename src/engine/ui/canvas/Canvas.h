#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/draw/Geometry.h"

namespace engine {

class CanvasButton;
class Painter;
struct Pen;

/// The root of the UI that is made of scene nodes, drawn over the toolkit. Its node stands at the world's origin, which
/// is the centre of the screen; x is right, y is up, and one unit is one design unit. Children draw over their parents,
/// and later ones over earlier. There is one canvas at a time.
class Canvas final : public Component {
 public:
  /// The running canvas, or null.
  static Canvas* Current();

  void Draw(Painter& painter, const Pen& pen) const;

  /// At the end of a frame: notes which buttons the player can see, and for how long (`CanvasButton::IsSettled`).
  void Watch(float seconds);

  /// The topmost node with a button or a blocker at a point of the stage, or null.
  Node* NodeAt(Vec2 point) const;

  /// Whether a finger is down on a node that is still active.
  bool Holds(int finger) const;

  // For the `TouchRouter`, in points of the stage. `Press` says whether the canvas takes the finger.

  bool Press(int finger, Vec2 point);
  void Release(int finger, Vec2 point);
  void Cancel(int finger);

 private:
  struct Grip {
    int finger;
    Vec2 start;
    Ref<Node> node;
    Ref<CanvasButton> button;  ///< Empty unless the finger pressed one.
  };

  void OnWake() override;
  const Grip* FindGrip(int finger) const;

  std::vector<Grip> grips;
};

}  // namespace engine
