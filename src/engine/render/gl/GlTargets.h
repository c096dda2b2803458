#pragma once

#include <glm/ext/vector_int2.hpp>

#include <array>
#include <memory>

#include "engine/base/Color.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// The anti-aliased buffers that are drawn into, and the ways from them to the screen.
class GlTargets {
 public:
  /// The framebuffer and scissor box that were in force when it was made.
  struct Destination {
    Destination();
    void Restore() const;

    GLint framebuffer = 0;
    std::array<GLint, 4> scissor{};
    bool isScissored = false;
  };

  GlTargets();
  ~GlTargets();

  void Resize(const glm::ivec2& pixels);

  void ClearScene(const Color& background);

  /// Draws on over the scene, with fresh depth.
  void BeginCamera();
  void ResolveScene(const Destination& destination);

  /// Starts a transparent sheet that covers a box of clip space.
  void BeginOverlay(const Vec2& low, const Vec2& high);
  void BlendOverlay(const Destination& destination, float opacity);

 private:
  struct Overlay;

  void Attach(const GlFramebuffer& framebuffer, const GlRenderbuffer& color, GLenum format) const;

  glm::ivec2 size{0};
  GLint samples = 0;
  GlFramebuffer scene;
  GlRenderbuffer sceneColor;
  GlRenderbuffer depth;
  std::unique_ptr<Overlay> overlay;  ///< Made when the UI first shows a model.
};

}  // namespace engine
