#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/PatchGrid.h"

namespace engine {

/// A level sheet under the floors, such as a sea of lava, which it draws in square patches: those that an `Occluder`
/// hides from the camera are left out. A software rasteriser shades every pixel that it is given, seen or not, and a
/// rich surface under wide floors would cost it dearly.
class Underlay final : public Drawable {
 public:
  Underlay();

  void DeclareFields(Fields& fields) override;
  void Submit(DrawList& list) const override;

 private:
  Vec2 size{10.0F};   ///< Along x and z.
  Vec2 centre{0.0F};  ///< In (x, z).
  float patch = 2;    ///< The side of a patch, which grows where the camera sees far.
  Mesh square;
  mutable PatchGrid grid;
};

}  // namespace engine
