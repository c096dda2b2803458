#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/content/Assets.h"

namespace engine {

class Fields;
class Texture;

/// A GLSL function that takes the place of a material's lighting (see docs/rendering.md).
struct Shader {
  static constexpr std::string_view kSuffix = ".glsl";

  Shader(std::string_view path, std::string bytes) : path(path), source(std::move(bytes)) {}

  std::string path;
  std::string source;
};

/// The light that a sky sheds on the world.
struct Lighting {
  void DeclareFields(Fields& fields);

  Vec3 sunDirection{-0.5F, 0.8F, -0.33F};  ///< Toward the sun.
  Color sun{0.36F, 0.32F, 0.24F};
  Color above{0.72F, 0.74F, 0.84F};  ///< What reaches a face that looks up, also in shadow.
  Color below{0.72F, 0.62F, 0.62F};
  Color rim{1.0F, 0.96F, 0.88F};
  Color glow = kBlack;        ///< Light from the depths.
  Vec2 glowHeights{-5, 0};    ///< Where it is at its fullest, and where it ends.
  Vec2 fogDistances{25, 90};  ///< Where fog begins, and where it hides everything.
};

enum class Blend : std::uint8_t { Opaque, Alpha, Additive };

constexpr auto EnumNames(Blend /*tag*/) {
  return std::to_array<EnumName<Blend>>(
      {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
}

/// How a surface looks. Whatever shares a material and a mesh is drawn in one call.
struct Material {
  static constexpr int kPaletteSize = 6;

  Material() = default;
  explicit Material(const Content& description);

  /// The one that everything has that names no other.
  static const Asset<Material>& Plain();

  Color color = kWhite;  ///< Multiplies the colours of the mesh.
  Asset<Texture> texture;
  Vec2 tiling{1, 1};  ///< Repeats of the texture per unit.
  Vec2 offset{0, 0};
  Color emission = kBlack;
  float rim = 0.15F;    ///< Strength of the bright edge where the surface turns away.
  float gloss = 0.15F;  ///< Strength of the sun's highlight.
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool fog = true;
  bool twoSided = false;
  int order = 0;  ///< Higher is drawn later, among the opaque materials or among the blended ones.

  /// How much of the surface has burnt away, 0 to 1. A material that never dissolves has none, and draws faster.
  std::optional<float> cutoff;

  Asset<Shader> shader;
  std::vector<Color> palette;  ///< For the shader.
  Lighting lighting;           ///< Counts when the material is the sky.
};

}  // namespace engine
