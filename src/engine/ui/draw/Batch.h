#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/draw/Geometry.h"

namespace engine {

/// Gathers the UI's polygons and draws them with one program, in as few calls as textures and clipping allow.
/// Needs a GL context.
class Batch {
 public:
  struct Vertex {
    Vec2 position;  ///< Window pixels from the top left.
    Vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< Premultiplied; an alpha of 0 adds light.
    /// Texels are read as `texel * gain + bias`, which leaves pictures alone and turns distance fields into coverage.
    float gain;
    float bias;
    float grey;
  };

  Batch();

  void Begin(Vec2 windowSize);
  /// Adds a convex polygon.
  void Add(unsigned texture, std::span<const Vertex> polygon);
  /// What follows shows only within `pixels`.
  void SetClip(const Area& pixels);
  const Area& Clip() const { return clip; }
  /// Draws what has been gathered, and leaves the clip in force for whoever draws next.
  void Flush();
  void End();

 private:
  void ApplyClip() const;

  std::vector<Vertex> vertices;
  unsigned currentTexture = 0;
  Vec2 window{0.0F};
  Area clip;
  GlProgram program;
  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
  GLint windowUniform;
};

}  // namespace engine
