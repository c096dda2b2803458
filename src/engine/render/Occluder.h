#pragma once

#include <optional>
#include <vector>

#include "engine/render/shapes/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class PatchGrid;
struct View;

/// A floor, with its opaque top flat at y = 0 of its node, which hides from a camera above it whatever lies below:
/// an `Underlay` leaves out what its floors hide. It may stand on a solid that reaches `depth` further down, drawing
/// in by up to `taper` on the way. It hides nothing while its node's own mesh is not drawn opaque.
class Occluder final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Hides the cells of `grid`, which lies over the `screen`'s pixels, where the view sees the floor in front of the
  /// sheet at y = 0 of the space that `toSheet` takes the world to.
  void Cover(const View& view, const Mat4& toSheet, const Vec2& screen, PatchGrid& grid) const;

  /// Hides the cells of `grid`, which lies over the `screen`'s pixels, where the view sees the floor's top. Gives the
  /// top's lowest height in the world, or nothing when the view cannot see it from above.
  std::optional<float> CoverWithTop(const View& view, const Vec2& screen, PatchGrid& grid) const;

 private:
  void OnEnable() override;
  void OnDisable() override { seat.Leave(); }
  bool IsDrawnOpaque() const;
  /// Both of the above: with no `toSheet`, by the top alone.
  std::optional<float> Hide(const View& view, const Mat4* toSheet, const Vec2& screen, PatchGrid& grid) const;

  Path outline;
  std::vector<Path> holes;
  float inset = 0;  ///< How far in from the outline, and out from the holes, the top begins.
  float depth = 0;
  float taper = 0;

  /// In (x, z): the rings of the top (the outline, then the holes), and then, when it has a depth, those of the
  /// bottom, laid out alike: `ringEnds` serves both.
  std::vector<Vec2> rings;
  std::vector<std::size_t> ringEnds;
  bool isConvex = false;           ///< Then what the top and the bottom hide, and all between, is one convex shape.
  mutable std::vector<Vec2> seen;  ///< Where the view sees the rings, in pixels.
  mutable std::vector<std::size_t> seenEnds;
  mutable std::vector<Vec2> hull;
  Roster<Occluder>::Seat seat;
};

}  // namespace engine
