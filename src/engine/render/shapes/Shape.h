#pragma once

#include <vector>

#include "engine/render/shapes/Path.h"
#include "engine/render/shapes/Surface.h"

namespace engine {

class Content;
class Fields;

/// A solid that is described, not modelled: a profile that is either turned about the y axis or led along outlines.
/// Every named shape of docs/rendering.md is one or the other, and can be cut into as few triangles as a view needs.
struct Shape {
  /// Triangles that stay within `tolerance` of the true shape. A silhouette, which is all that a shadow shows, takes no
  /// more `sides` than the tolerance needs: they are there for the facets that catch the light.
  Surface Tessellate(float tolerance, bool isSilhouette = false) const;

  /// (distance from the axis, y) when turned; (distance outward from the outline, y) when led along outlines.
  Path profile;
  /// In (x, z): the rim, then the holes. None for a turned shape.
  std::vector<Path> outlines;
  int sides = 0;          ///< Of a turned shape; 0 for as many as it takes to look round.
  float arc = 360.0F;     ///< Degrees that a turned shape covers, centred on +z.
  float longestEdge = 0;  ///< Along an outline; 0 for no limit.
  Mat4 placement;         ///< From the space of its triangles to that of its description.
};

/// Reads the measures that the shape of this name takes.
Shape ReadShape(const Content& name, Fields& fields);

/// An outline as docs/rendering.md gives it: a list of points, or a rectangle, circle, polygon or star.
Path ReadOutline(const Content& description);

class Node;
inline void Read(const Content& value, Path& out, Node* /*from*/ = nullptr) { out = ReadOutline(value); }

}  // namespace engine
