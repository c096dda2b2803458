/*
 * Reads the measures of a shape or an outline from its description and turns them into the corners
 * of paths. ReadShape looks the name up in kReaders and lets that reader fill in a Shape: a
 * profile alone will be turned about the y axis, while outlines beside it mean that the profile is
 * led along them. Rounding is kept as a radius on each corner, so a circle is a square with wide
 * corner radii, and no curve is cut here. Measures out of range are either capped or handed to
 * Fail.
 */
#include <array>
#include <cmath>

#include "engine/render/shapes/Shape.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

template <class T>
T Measure(Fields& fields, std::string_view name, T fallback) {
  // `fallback` is this function's own copy, so Add can write the described value over it; a field
  // left out leaves the default to be returned.
  fields.Add(name, fallback);
  return fallback;
}

float Positive(Fields& fields, std::string_view name, float fallback) {
  const float value = Measure(fields, name, fallback);
  if (value <= 0) fields.Source().Fail(std::string(name) + " must be above 0");
  return value;
}

// Zero, the default, stands for a round shape. The cap bounds the triangles that one description
// can ask for: 1000 becomes 256.
int Sides(Fields& fields) {
  constexpr int kMostSides = 256;
  return std::min(Measure(fields, "sides", 0), kMostSides);
}

/// Leaves out a corner that repeats the one before it, which parameters easily bring about.
void Append(Path& path, const Vec2& position, float radius = 0) {
  // Only the last corner is compared, and exactly. The one already there keeps its radius, so a
  // cone's tip at (0, height / 2) keeps its bevel when Barrel adds the same point without one.
  if (path.corners.empty() || path.corners.back().position != position) path.corners.push_back({position, radius});
}

Path ReadPoints(const Content& points, float round, bool closed) {
  Path path{{}, closed};
  for (const Content& point : points.Items()) {
    const auto numbers = ReadAs<std::vector<float>>(point);
    if (numbers.size() != 2 && numbers.size() != 3) point.Fail("expected two numbers, and perhaps a corner radius");
    Append(path, {numbers[0], numbers[1]}, numbers.size() == 3 ? numbers[2] : round);
  }
  // Append compares neighbours only, so a closed path that ends by repeating its first point is
  // trimmed here: four points of which the last equals the first leave a triangle.
  if (closed && path.corners.size() > 1 && path.corners.front().position == path.corners.back().position) {
    path.corners.pop_back();
  }
  if (path.corners.size() < (closed ? 3U : 2U)) points.Fail("too few points");
  return path;
}

// The corners run counter-clockwise from the lowest x and y. With `round` at half the side the
// four arcs meet, so a square becomes a circle.
Path Rectangle(const Vec2& centre, const Vec2& size, float round) {
  Path path{{}, true};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    path.corners.push_back({centre + corner * size / 2.0F, round});
  }
  return path;
}

/// A circle, a regular polygon or a star, with a corner toward +z.
Path ReadRegularOutline(Fields& fields, float round) {
  const float radius = Positive(fields, "radius", 0.5F);
  const int sides = Sides(fields);
  if (sides < 3) return Rectangle({}, Vec2(2 * radius), radius);
  const float innerRadius = Measure(fields, "innerRadius", 0.0F);
  // A star alternates between the two radii: 5 sides give 10 corners, with the odd ones on
  // innerRadius.
  const int count = innerRadius > 0 ? 2 * sides : sides;
  Path path{{}, true};
  for (int i = 0; i < count; ++i) {
    const float bearing = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
    const float reach = innerRadius > 0 && i % 2 == 1 ? innerRadius : radius;
    path.corners.push_back({Vec2(std::sin(bearing), std::cos(bearing)) * reach, round});
  }
  return path;
}

/// The length of a shape that runs along y, which `from` and `to` may lay between two points.
float ReadSpan(Fields& fields, Shape& shape) {
  const auto to = fields.Take("to");
  if (!to) return Positive(fields, "height", 1);
  const Vec3 start = Measure(fields, "from", kZero);
  const Vec3 way = ReadAs<Vec3>(*to) - start;
  if (Normalized(way) == kZero) to->Fail("must differ from where the shape starts");
  // The shape is built centred on its origin, so it moves to the midpoint and its y axis turns
  // along the way. From (0, 0, 0) to (0, 0, 2) gives a centre of (0, 0, 1) and a length of 2.
  shape.placement = Compose(start + way / 2.0F, Quat(kUp, Normalized(way)), kOne);
  return Length(way);
}

/// The profile of a solid with flat ends.
Path Barrel(float height, const Path::Corner& bottom, const Path::Corner& top) {
  // The y of `bottom` and `top` counts from their own ends. The extra points on the axis close the
  // solid, and Append drops them where a radius is 0.
  Path path;
  Append(path, {0, -height / 2});
  Append(path, bottom.position - Vec2(0, height / 2), bottom.radius);
  Append(path, top.position + Vec2(0, height / 2), top.radius);
  Append(path, {0, height / 2});
  return path;
}

Path Wall(float height, float bevel) { return {{{{0, -height / 2}, bevel}, {{0, height / 2}, bevel}}}; }

void ReadSphere(Fields& fields, Shape& shape) {
  const float radius = Positive(fields, "radius", 0.5F);
  // The corners are (0, -r), (r, -r), (r, r) and (0, r). Two roundings of r use up the whole side
  // of 2r, which leaves a half circle.
  shape.profile = Barrel(2 * radius, {{radius, 0}, radius}, {{radius, 0}, radius});
}

void ReadDome(Fields& fields, Shape& shape) {
  const float radius = Positive(fields, "radius", 0.5F);
  shape.profile.corners = {{{0, 0}}, {{radius, 0}}, {{radius, radius}, radius}, {{0, radius}}};
}

// `height` runs between the centres of the two balls, so the default radii with a height of 1
// stand 1.5 tall: flare is 1, and the outer corners lie at (0.25, -0.75) and (0.25, 0.75). The
// clamp keeps asin within its domain when the radii differ by more than the height.
void ReadCapsule(Fields& fields, Shape& shape) {
  constexpr float kSteepest = 0.95F;
  const float start = Positive(fields, "radius", 0.25F);
  const float end = Positive(fields, "endRadius", start);
  const float height = ReadSpan(fields, shape);
  // The corners stand where the side's tangent meets the planes that touch the two balls' ends.
  const float taper = std::asin(std::clamp((start - end) / height, -kSteepest, kSteepest));
  const float flare = std::tan(kPi / 4 + taper / 2);
  shape.profile.corners = {{{0, -height / 2 - start}},
                           {{start * flare, -height / 2 - start}, start},
                           {{end / flare, height / 2 + end}, end},
                           {{0, height / 2 + end}}};
}

// `usualEnd` is a share of the start radius: 1 keeps a cylinder straight, 0 brings a cone to a
// point. endRadius does not go through Positive, because 0 is a proper end.
void ReadTapered(Fields& fields, Shape& shape, float usualEnd) {
  const float start = Positive(fields, "radius", 0.5F);
  const float end = Measure(fields, "endRadius", start * usualEnd);
  const float bevel = Measure(fields, "bevel", 0.0F);
  shape.profile = Barrel(ReadSpan(fields, shape), {{start, 0}, bevel}, {{end, 0}, bevel});
}

void ReadCylinder(Fields& fields, Shape& shape) { ReadTapered(fields, shape, 1); }
void ReadCone(Fields& fields, Shape& shape) { ReadTapered(fields, shape, 0); }

void ReadTorus(Fields& fields, Shape& shape) {
  const float radius = Positive(fields, "radius", 0.5F);
  const float thickness = Positive(fields, "thickness", 0.1F);
  // A fully rounded square is the tube's cross-section, so `thickness` is the tube's radius: the
  // defaults reach from 0.4 to 0.6 off the axis.
  shape.profile = Rectangle({radius, 0}, Vec2(2 * thickness), thickness);
}

void ReadLathe(Fields& fields, Shape& shape) {
  const float round = Measure(fields, "round", 0.0F);
  fields.Take("profile");
  shape.profile = ReadPoints(fields.Source()["profile"], round, Measure(fields, "closed", false));
  // An open profile keeps the order it was written in, which decides the side that its triangles
  // face.
  if (shape.profile.closed) shape.profile.Orient(true);
}

void ReadDisc(Fields& fields, Shape& shape) {
  const float radius = Positive(fields, "radius", 0.5F);
  const float innerRadius = Measure(fields, "innerRadius", 0.0F);
  if (innerRadius >= radius) fields.Source().Fail("innerRadius must be less than radius");
  // Runs from the rim inward, as Barrel crosses its top, so that the face points up.
  shape.profile.corners = {{{radius, 0}}, {{innerRadius, 0}}};
}

void ReadBox(Fields& fields, Shape& shape) {
  const Vec3 size = Measure(fields, "size", kOne);
  const float thinnest = std::min({size.x, size.y, size.z});
  if (thinnest <= 0) fields.Source().Fail("size must be above 0");
  // Roundings wider than half the thinnest side would overlap: a size of (1, 0.2, 1) cuts a bevel
  // of 0.3 down to 0.1.
  const float bevel = std::min(Measure(fields, "bevel", 0.0F), thinnest / 2);
  shape.outlines = {Rectangle({}, {size.x, size.z}, bevel)};
  shape.profile = Wall(size.y, bevel);
}

void ReadQuad(Fields& fields, Shape& shape) {
  const Vec2 size = Measure(fields, "size", Vec2(1));
  // AddCap takes uv from the place in the outline, so a unit square from 0 to 1 gives uv over that
  // same range. The placement then stretches and centres it: for a size of (2, 4), corner (1, 1)
  // lands at x = 1, z = 2.
  shape.outlines = {Rectangle(Vec2(0.5F), Vec2(1), 0)};
  shape.profile.corners = {{}};
  shape.placement = Compose({-size.x / 2, 0, -size.y / 2}, kNoRotation, {size.x, 1, size.y});
}

void ReadExtrusion(Fields& fields, Shape& shape) {
  fields.Take("outline");
  shape.outlines = {ReadOutline(fields.Source()["outline"])};
  // Triangulate needs the rim and the holes to run opposite ways, however they were written.
  shape.outlines.front().Orient(true);
  if (const auto holes = fields.Take("holes")) {
    for (const Content& hole : holes->Items()) shape.outlines.emplace_back(ReadOutline(hole)).Orient(false);
  }
  fields.Add("longestEdge", shape.longestEdge);
  if (const auto profile = fields.Take("profile")) {
    shape.profile = ReadPoints(*profile, Measure(fields, "round", 0.0F), false);
  } else if (const float height = Measure(fields, "height", 0.0F); height > 0) {
    shape.profile = Wall(height, Measure(fields, "bevel", 0.0F));
  } else {
    // A single corner leaves no wall, and Extrude then makes just the upper face.
    shape.profile.corners = {{}};
  }
}

// A reader that leaves `outlines` empty makes a turned shape, for which ReadShape goes on to read
// sides and arc.
struct ShapeReader {
  std::string_view name;
  void (*read)(Fields&, Shape&);
};

constexpr auto kReaders = std::to_array<ShapeReader>({
    {"box", ReadBox},
    {"sphere", ReadSphere},
    {"dome", ReadDome},
    {"capsule", ReadCapsule},
    {"cylinder", ReadCylinder},
    {"cone", ReadCone},
    {"torus", ReadTorus},
    {"lathe", ReadLathe},
    {"disc", ReadDisc},
    {"quad", ReadQuad},
    {"extrude", ReadExtrusion},
});

}  // namespace

Path ReadOutline(const Content& description) {
  if (description.IsList()) return ReadPoints(description, 0, true);
  Fields fields(description);
  const float round = Measure(fields, "round", 0.0F);
  Path path;
  if (const auto points = fields.Take("points")) {
    path = ReadPoints(*points, round, true);
  } else if (const auto size = fields.Take("size")) {
    const auto sides = ReadAs<Vec2>(*size);
    if (sides.x <= 0 || sides.y <= 0) size->Fail("must be above 0");
    path = Rectangle({}, sides, round);
  } else {
    path = ReadRegularOutline(fields, round);
  }
  const Vec2 position = Measure(fields, "position", Vec2(0));
  const Quat turn = Yaw(Measure(fields, "turn", 0.0F));
  fields.Finish();
  // The turn is about the outline's own origin and comes before the move, so `position` itself is
  // not turned.
  for (Path::Corner& corner : path.corners) {
    const Vec3 turned = turn * Vec3(corner.position.x, 0, corner.position.y);
    corner.position = position + Vec2(turned.x, turned.z);
  }
  return path;
}

Shape ReadShape(const Content& name, Fields& fields) {
  for (const ShapeReader& reader : kReaders) {
    if (reader.name != name.AsText()) continue;
    Shape shape;
    reader.read(fields, shape);
    if (shape.outlines.empty()) {
      shape.sides = Sides(fields);
      // Capped at the full turn that `arc` starts with: 400 becomes 360.
      shape.arc = std::min(Positive(fields, "arc", shape.arc), shape.arc);
    }
    return shape;
  }
  name.Fail("there is no such shape");
}

}  // namespace engine
