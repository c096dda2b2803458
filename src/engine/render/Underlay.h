#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/PatchGrid.h"

namespace engine {

/// A flat sheet under the floors, such as a sea of lava: its mesh, flat at y = 0 of its node, is drawn only in the
/// squares of the screen that the floors (see `Occluder`) leave open. A software rasteriser shades every pixel that it
/// is given, seen or not, and a rich surface under wide floors would cost it dearly.
class Underlay final : public Drawable {
 public:
  Underlay();

  void Submit(DrawList& list) const override;

 private:
  /// Puts the open squares of `grid` into a few boxes of pixels, x, y, width and height. False when no square is
  /// hidden, or when it would take too many boxes: then the sheet is best drawn whole.
  bool FindOpenings() const;
  bool FindOpenings(int slack) const;

  mutable PatchGrid grid;
  mutable std::vector<glm::ivec4> openings;
};

}  // namespace engine
