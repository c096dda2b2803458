#pragma once

#include <array>

#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Batch.h"
#include "engine/ui/draw/ImageStyle.h"

namespace engine {

/// What a thing being drawn inherits from the things around it.
struct Pen {
  /// The pen for a space inside this one.
  Pen Within(const Affine& inner) const { return {toWindow * inner, alpha, grey}; }

  Affine toWindow;  ///< From its own space, y down, to window pixels from the top left.
  float alpha = 1.0F;
  bool grey = false;
};

/// Puts rectangles of the atlas into the batch, all coloured and cut in one way.
class Stamp {
 public:
  /// The edges of a three-by-three grid, from the top left to the bottom right.
  using Grid = std::array<Vec2, 4>;

  Stamp(Batch& batch, const Pen& pen) : batch(batch), pen(pen) {}

  /// Shades from `top` at the top of `span` to `bottom` at its bottom.
  void SetColors(Color top, Color bottom, const Area& span, bool additive = false);
  /// Reads texels as a distance field, `unitsPerTexel` in size, whose shape is grown by `growth` units.
  void ReadAsField(float unitsPerTexel, float growth);
  /// Ignores the texels.
  void ReadAsSolid();
  /// Keeps only `amount` (0 to 1) of `area`.
  void CutToFill(const Area& area, FillMode mode, float amount);

  void Put(const Area& area, const AtlasSpot& spot);
  /// Puts the nine cells of `source`, given in fractions of `spot`, onto those of `target`.
  void PutSliced(const Grid& target, const Grid& source, const AtlasSpot& spot);

  float PixelsPerUnit() const { return pen.toWindow.Magnification(); }

 private:
  /// The points on the side of `point` that `normal` faces.
  struct HalfPlane {
    Vec2 point{0.0F};
    Vec2 normal{0.0F};
  };
  using Wedge = std::array<HalfPlane, 2>;
  struct Outline;

  void CutToSector(Vec2 centre, float turns);
  void Emit(const Outline& outline, const Area& area, const AtlasSpot& spot);

  Batch& batch;
  const Pen& pen;
  Vec4 topColor{1.0F};
  Vec4 bottomColor{1.0F};
  Area colorSpan;
  float gain = 1.0F;
  float bias = 0.0F;
  std::array<Wedge, 2> wedges{};
  size_t wedgeCount = 0;  ///< With none, nothing is cut away.
};

}  // namespace engine
