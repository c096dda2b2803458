/*
 * Fills in an image's look from its declared fields. A sprite also gets the borders listed for it
 * in the "slices" table of its own folder, found by splitting its path into folder and name. The
 * sprite has to be read before its path can be looked up, and the listed borders go in before
 * `slice` is declared, so that the field has the last word.
 */
#include "engine/ui/draw/ImageStyle.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A folder's "slices.json": the borders of its pictures, by name or by a prefix that ends in '*'.
class SliceTable {
 public:
  explicit SliceTable(const Content& description) { Read(description, borders); }

  Vec4 Of(std::string_view name) const {
    if (const auto exact = borders.find(name); exact != borders.end()) return exact->second;
    // Patterns are tried in key order and the first match wins. As '*' sorts before letters,
    // "panel*" is tried before "panelWide*".
    for (const auto& [pattern, slice] : borders) {
      if (pattern.ends_with('*') && name.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1))) {
        return slice;
      }
    }
    return Vec4(0);
  }

 private:
  std::map<std::string, Vec4, std::less<>> borders;
};

Vec4 ListedSlice(const std::string& path, Assets& store) {
  // "ui/icons/star" gives 9, hence "ui/icons/slices" and "star". Without a slash, `npos + 1` wraps
  // to 0 and the whole path is the name.
  const size_t nameStart = path.rfind('/') + 1;
  const auto table = store.TryLoad<SliceTable>(path.substr(0, nameStart) + "slices");
  return table ? table->Of(std::string_view(path).substr(nameStart)) : Vec4(0);
}

}  // namespace

constexpr auto EnumNames(FillMode /*tag*/) {
  using enum FillMode;
  return std::to_array<EnumName<FillMode>>({{"right", Right},
                                            {"left", Left},
                                            {"up", Up},
                                            {"down", Down},
                                            {"clockwise", Clockwise},
                                            {"anticlockwise", Anticlockwise}});
}

void ImageStyle::DeclareFields(Fields& fields) {
  fields.Add("sprite", sprite);
  if (sprite) slice = ListedSlice(sprite->Path(), fields.Source().Store());
  fields.Add("slice", slice);
  fields.Add("distort", distort);
  fields.Add("color", color);
  fields.Add("bottomColor", bottomColor);
  fields.Add("radius", radius);
  fields.Add("border", border);
  fields.Add("borderColor", borderColor);
  fields.Add("fillMode", fillMode);
  fields.Add("fill", fill);
  fields.Add("additive", additive);
}

}  // namespace engine
