#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

/// The shaders' "View" block, laid out as they read it.
struct ViewUniforms {
  static constexpr GLuint kBinding = 0;

  ViewUniforms(const View& view, float seconds);

  Mat4 worldToClip;
  Mat4 worldToSun;
  Vec4 eye;           ///< w: seconds.
  Vec4 sunDirection;  ///< w: the size of a shadow texel.
  Color sun;
  Color above;
  Color below;
  Color rim;
  Color glow;
  Color fog;
  Vec4 ramps;  ///< Where the glow and the fog start, each followed by its growth per unit.
};

/// One variant of the shaders that draw every mesh. Each feature is compiled in only where it is used, because a
/// software rasteriser pays for both sides of a branch.
class SurfaceProgram {
 public:
  enum TextureUnit : GLint { kImage, kMatrices, kShadowMap };

  static constexpr int kMatrixRowsPerLine = 3 * 256;

  struct Features {
    /// For drawing the shadow map.
    static Features DepthOnly() { return {.depthOnly = true}; }
    static Features Of(const Material& material, View::ShadowFilter shadowFilter);

    bool operator==(const Features&) const = default;

    bool depthOnly = false;
    bool lit = false;
    View::ShadowFilter shadowFilter = View::ShadowFilter::None;
    bool textured = false;
    bool dissolves = false;
    bool blended = false;
    Asset<Shader> shader = nullptr;
  };

  explicit SurfaceProgram(const Features& features);

  const Features& GetFeatures() const { return features; }
  void Use() const { glUseProgram(*program); }

  /// For the program in use.
  void SetMaterial(const Material& material) const;

 private:
  Features features;
  GlProgram program;
  GLint materialLocation;
  GLint paletteLocation;
};

}  // namespace engine
