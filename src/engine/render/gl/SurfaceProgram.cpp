/*
 * Turns a material and a shadow setting into one shader variant, and feeds it the values it draws
 * with. `Features::Of` reduces a material to switches, which `Preamble` writes as preprocessor
 * defines ahead of the shared GLSL. `ViewUniforms` gathers what holds for a whole view, while
 * `SetMaterial` uploads what differs between materials of the same variant. The order of values in
 * both must match the declarations in the shader sources.
 */
#include "engine/render/gl/SurfaceProgram.h"

#include <fmt/core.h>

#include "engine/render/Texture.h"
#include "engine/render/gl/SurfaceShaders.h"

namespace engine {
namespace {

std::string Preamble(const SurfaceProgram::Features& features, std::string_view between) {
  std::string source = fmt::format("#define BETWEEN {}\n", between);
  const auto define = [&source](std::string_view name, int value) {
    source += fmt::format("#define {} {}\n", name, value);
  };
  define("DEPTH_ONLY", features.depthOnly);
  define("LIT", features.lit);
  // Every switch is defined, as 0 or 1, so the shaders test them with #if and not #ifdef.
  define("SHADOWED", features.shadowFilter != View::ShadowFilter::None);
  define("FOUR_TAPS", features.shadowFilter == View::ShadowFilter::FourTaps);
  define("TEXTURED", features.textured);
  define("DISSOLVES", features.dissolves);
  define("BLENDED", features.blended);
  define("OWN_SHADE", features.shader != nullptr);
  define("MATRIX_ROWS_PER_LINE", SurfaceProgram::kMatrixRowsPerLine);
  define("PALETTE_SIZE", Material::kPaletteSize);
  define("SHADOW_MAP_SIZE", View::kShadowMapSize);
  return source.append(kSharedSource).append(kVaryingSource);
}

std::string FragmentSource(const SurfaceProgram::Features& features) {
  if (features.depthOnly) return "void main() {}";
  std::string source = Preamble(features, "in").append(kFragmentSource);
  // Restarts the line count, so that complaints about a material's own shader name lines of its
  // source and not of the joined text.
  if (features.shader) source.append("#line 1\n").append(features.shader->source);
  return source;
}

// Packs a ramp as its start and its growth per unit: 10 to 30 becomes {10, 0.05}, which reaches
// 0.5 at 20. A start above the end gives a negative growth, so the ramp rises downward. Equal ends
// give growth 0, which keeps the ramp at 0 instead of dividing by zero.
Vec2 Ramp(float from, float to) { return {from, from == to ? 0 : 1 / (to - from)}; }

}  // namespace

ViewUniforms::ViewUniforms(const View& view, float seconds)
    : worldToClip(view.worldToClip),
      worldToSun(view.shadows ? view.shadows->worldToClip : Mat4(1)),
      eye(view.eye, seconds),
      sunDirection(Normalized(view.lighting.sunDirection), view.shadows ? view.shadows->texel : 0),
      sun(view.lighting.sun),
      above(view.lighting.above),
      below(view.lighting.below),
      rim(view.lighting.rim),
      glow(view.lighting.glow),
      fog(view.fogColor),
      ramps(Ramp(view.lighting.glowHeights.y, view.lighting.glowHeights.x),
            Ramp(view.lighting.fogDistances.x, view.lighting.fogDistances.y)) {}

SurfaceProgram::Features SurfaceProgram::Features::Of(const Material& material, View::ShadowFilter shadowFilter) {
  // A material with its own shader does its own shading, so it takes neither the built-in light
  // nor shadows.
  const bool lit = material.lit && !material.shader;
  return {.lit = lit,
          .shadowFilter = lit ? shadowFilter : View::ShadowFilter::None,
          .textured = material.texture != nullptr,
          .dissolves = material.cutoff.has_value(),
          .blended = material.blend != Blend::Opaque,
          .shader = material.shader};
}

SurfaceProgram::SurfaceProgram(const Features& features)
    : features(features),
      program(features.shader ? features.shader->path : "the surface shader",
              Preamble(features, "out").append(kVertexSource), FragmentSource(features)),
      materialLocation(program.Uniform("material")),
      paletteLocation(program.Uniform("palette")) {
  // glUniform1i writes to the program in use, so this has to come before the sampler units are
  // set.
  Use();
  glUniform1i(program.Uniform("image"), kImage);
  glUniform1i(program.Uniform("matrices"), kMatrices);
  glUniform1i(program.Uniform("shadowMap"), kShadowMap);
  glUniformBlockBinding(*program, glGetUniformBlockIndex(*program, "View"), ViewUniforms::kBinding);
}

void SurfaceProgram::SetMaterial(const Material& material) const {
  // Scales the alpha that a blended pixel writes. At 0 an additive surface covers nothing behind
  // it, and fog fades it to black rather than to the fog's colour.
  const float coverage = material.blend == Blend::Additive ? 0 : 1;
  const std::array values{material.color.Rgba(), Vec4(material.tiling, material.offset),
                          Vec4(material.emission.Rgb(), material.cutoff.value_or(0)),
                          Vec4(material.rim, material.gloss, material.fog ? 1 : 0, coverage)};
  glUniform4fv(materialLocation, values.size(), &values[0].x);
  if (!material.palette.empty()) {
    glUniform4fv(paletteLocation, static_cast<GLsizei>(material.palette.size()), &material.palette[0].r);
  }
  if (material.texture) material.texture->Bind();
}

}  // namespace engine
