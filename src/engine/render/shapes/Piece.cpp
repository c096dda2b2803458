/*
 * Reads shapes from content and turns them into mesh vertices and indices. `ReadPieces` walks
 * nested groups and flattens them into one list: styles pass down to the members, and transforms
 * multiply on the way back up. `AddTo` then cuts one piece to the wanted tolerance, paints it and
 * appends it to the mesh, in the index list of its slot.
 */
#include "engine/render/shapes/Piece.h"

#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); }

float LargestOf(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

// The columns' lengths are the scales along the axes. A reflection's sign is lost here, which is
// why `AddTo` asks the determinant for it.
Vec3 ScaleOf(const Mat4& m) { return {Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))}; }

float FadeMeasure(const Surface::Point& point, FadeAxis axis) {
  switch (axis) {
    case FadeAxis::X: return point.position.x;
    case FadeAxis::Y: return point.position.y;
    case FadeAxis::Z: return point.position.z;
    case FadeAxis::Radius: return Length(Flat(point.position));
    case FadeAxis::Bearing: return -point.uv.x;
  }
  return 0;
}

// Spreads the fade over the range that this surface's own points cover, so its ends get exactly
// the two colours. Needs at least one point.
std::vector<Color> Paint(const Surface& surface, const PieceStyle& style) {
  const auto measure = [&style](const Surface::Point& point) { return FadeMeasure(point, style.fadeAlong); };
  const auto range = std::ranges::minmax(surface.points, {}, measure);
  std::vector<Color> colors;
  colors.reserve(surface.points.size());
  for (const Surface::Point& point : surface.points) {
    const float share = InverseLerp(measure(range.min), measure(range.max), measure(point));
    colors.push_back(Lerp(style.color, style.fadeTo.value_or(style.color), share));
  }
  return colors;
}

// The longest side of the box around the shape, measured along the shape's own axes and then
// scaled, so that turning a piece does not change whether it is shown.
float Extent(const Surface& surface, const Mat4& transform) {
  Vec3 low = surface.points.front().position;
  Vec3 high = low;
  for (const Surface::Point& point : surface.points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
  }
  return LargestOf((high - low) * ScaleOf(transform));
}

Surface Cut(const Piece& piece, float tolerance, bool isSilhouette) {
  const float scale = LargestOf(ScaleOf(piece.transform));
  // The transform magnifies errors along with the shape, so the tolerance is divided by the
  // largest scale: 0.1 at scale 2 cuts to 0.05.
  const float roughness = LargestOf(piece.style.rough);
  // A rough shape is cut the same way for every view, or its bumps would jump about.
  Surface surface = piece.shape.Tessellate(roughness > 0 ? roughness / 2 : tolerance / scale, isSilhouette);
  if (roughness > 0) surface.Roughen(piece.style.rough, static_cast<std::uint32_t>(piece.style.seed));
  if (roughness > 0 || piece.style.faceted) surface.Facet();
  return surface;
}

Piece Mirrored(Piece piece) {
  // Multiplying from the left reflects the piece where it already stands: one placed at x = 2
  // lands at x = -2.
  piece.transform = Compose(kZero, kNoRotation, {-1, 1, 1}) * piece.transform;
  piece.style.bone = MirroredName(piece.style.bone);
  return piece;
}

}  // namespace

void PieceStyle::DeclareFields(Fields& fields) {
  fields.Add("color", color);
  fields.Add("fadeTo", fadeTo);
  fields.Add("fadeAlong", fadeAlong);
  fields.Add("tint", tint);
  fields.Add("glow", glow);
  fields.Add("slot", slot);
  fields.Add("sideSlot", sideSlot);
  fields.Add("rough", rough);
  fields.Add("seed", seed);
  fields.Add("faceted", faceted);
  fields.Add("solid", solid);
  fields.Add("bone", bone);
  for (const int each : {slot, sideSlot.value_or(0)}) {
    if (each < 0 || each >= Mesh::kSlotCount) fields.Source().Fail("a slot is 0 or 1");
  }
}

void Piece::AddTo(MeshData& data, float tolerance, float shownAt, bool isSilhouette) const {
  constexpr float kSmallestShown = 3;  // In tolerances.
  const Surface surface = Cut(*this, tolerance, isSilhouette);
  // Leaves before anything is appended, so a piece too small to show adds no vertices. With
  // `shownAt` at 0.5, that is one under 1.5 across.
  if (surface.triangles.empty() || Extent(surface, transform) < kSmallestShown * shownAt) return;

  // The surface counts its points from 0, so its indices are shifted past the vertices already
  // there.
  const auto first = static_cast<std::uint32_t>(data.vertices.size());
  // Under uneven scaling only the inverse transpose keeps normals square to the surface. It needs
  // an invertible transform; `ReadPieces` rejects scales of 0 for its part.
  const Mat4 forNormals = glm::transpose(glm::inverse(transform));
  const std::vector<Color> colors = Paint(surface, style);
  for (std::size_t i = 0; i < surface.points.size(); ++i) {
    const Surface::Point& point = surface.points[i];
    data.vertices.push_back({Vec3(transform * Vec4(point.position, 1)),
                             glm::normalize(Vec3(forNormals * Vec4(point.normal, 0))),
                             point.uv,
                             {ToByte(colors[i].r), ToByte(colors[i].g), ToByte(colors[i].b), ToByte(colors[i].a)},
                             {static_cast<std::uint8_t>(bone), ToByte(style.tint ? 1 : 0), ToByte(style.glow), 0}});
  }

  const bool isReflected = glm::determinant(transform) < 0;
  for (Surface::Triangle triangle : surface.triangles) {
    // A reflection reverses the winding; swapping two corners turns the triangle's front outward
    // again.
    if (isReflected) std::swap(triangle.b, triangle.c);
    const int slot = triangle.isTop ? style.slot : style.sideSlot.value_or(style.slot);
    auto& indices = data.indices.at(static_cast<std::size_t>(slot));
    indices.insert(indices.end(), {first + triangle.a, first + triangle.b, first + triangle.c});
  }
}

// The style comes by value: a group's fields become defaults for its members, and what one member
// sets does not reach its siblings.
void ReadPieces(Fields& fields, PieceStyle style, std::vector<Piece>& pieces) {
  style.DeclareFields(fields);
  const std::size_t first = pieces.size();
  if (const auto name = fields.Take("shape")) {
    const Shape shape = ReadShape(*name, fields);
    pieces.push_back({shape, style, shape.placement});
  } else {
    fields.Take("pieces");
    for (const Content& member : fields.Source()["pieces"].Items()) {
      Fields memberFields(member);
      ReadPieces(memberFields, style, pieces);
      memberFields.Finish();
    }
  }

  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  bool mirror = false;
  fields.Add("position", position);
  fields.Add("rotation", rotation);
  fields.Add("scale", scale);
  fields.Add("mirror", mirror);
  if (scale.x * scale.y * scale.z == 0) fields.Source().Fail("a scale cannot be 0");
  // The end is fixed before the loop because mirrored copies are appended during it. They are made
  // from transforms already composed, so visiting them would place and mirror them a second time.
  // Starting at `first` leaves the pieces of earlier siblings alone.
  const std::size_t end = pieces.size();
  for (std::size_t i = first; i < end; ++i) {
    pieces[i].transform = Compose(position, rotation, scale) * pieces[i].transform;
    if (mirror) pieces.push_back(Mirrored(pieces[i]));
  }
}

}  // namespace engine
