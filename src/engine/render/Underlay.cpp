#include "engine/render/Underlay.h"

#include <array>
#include <limits>

#include "engine/content/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occluder.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const ComponentClass<Underlay> kClass("Underlay");

/// What a view sees of the plane y = 0 of a space, as a box in (x, z); empty when it sees none of it.
PatchGrid::Area SeenOfPlane(const Mat4& clipToSpace) {
  std::array<Vec3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec4 clip(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    const Vec4 point = clipToSpace * clip;
    corners[i] = Vec3(point) / point.w;
  }
  PatchGrid::Area seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    for (const std::size_t axis : {1U, 2U, 4U}) {
      if ((i & axis) != 0) continue;
      const Vec3& a = corners[i];
      const Vec3& b = corners[i | axis];
      if ((a.y > 0) == (b.y > 0)) continue;
      const Vec3 crossing = a + (b - a) * (a.y / (a.y - b.y));
      seen.low = glm::min(seen.low, Vec2(crossing.x, crossing.z));
      seen.high = glm::max(seen.high, Vec2(crossing.x, crossing.z));
    }
  }
  return seen;
}

}  // namespace

Underlay::Underlay() : square(Content::Parse(R"({"shape": "quad"})", "a patch", BuiltIn())) {}

void Underlay::DeclareFields(Fields& fields) {
  Drawable::DeclareFields(fields);
  if (GetMesh()) fields.Source()["mesh"].Fail("an underlay is drawn in patches of its own");
  fields.Require("size", size);
  fields.Add("centre", centre);
  fields.Add("patch", patch);
  if (size.x <= 0 || size.y <= 0) fields.Source()["size"].Fail("must be above 0");
  if (patch <= 0) fields.Source()["patch"].Fail("must be above 0");
}

void Underlay::Submit(DrawList& list) const {
  const std::array materials = Materials();
  if (!materials[0] && !materials[1]) return;
  const View& view = list.GetView();
  const Mat4 toWorld = node().Matrix();
  const Mat4 toSheet = glm::inverse(toWorld);
  grid.Cover({centre - size / 2.0F, centre + size / 2.0F}, SeenOfPlane(toSheet * glm::inverse(view.worldToClip)),
             patch);
  const Vec3 eye(toSheet * Vec4(view.eye, 1));
  if (eye.y > 0) {
    for (const Occluder* occluder : Roster<Occluder>::All()) occluder->Cover(toSheet, eye, grid);
  }
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      if (grid.IsHidden(column, row)) continue;
      const PatchGrid::Area area = grid.CellArea(column, row);
      const Vec2 middle = (area.low + area.high) / 2.0F;
      const Vec2 extent = area.high - area.low;
      list.Add({square, materials}, toWorld * Compose({middle.x, 0, middle.y}, kNoRotation, {extent.x, 1, extent.y}));
    }
  }
}

}  // namespace engine
