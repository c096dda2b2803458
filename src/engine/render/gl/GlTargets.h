#pragma once

#include <glm/ext/vector_int2.hpp>

#include <array>
#include <memory>

#include "engine/base/Color.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {

/// The pictures that cameras and UI models are drawn into, and the way from them to the screen, which smooths the
/// stairs along their edges. Four samples a pixel would cost a software rasteriser about twice for its pixels; this
/// pass costs a fraction of that.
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
  struct Picture;
  struct Smoothing;

  void Present(const Picture& picture, const glm::ivec2& low, const glm::ivec2& high, float opacity) const;

  glm::ivec2 size{0};
  GlRenderbuffer depth;
  std::unique_ptr<Picture> scene;
  std::unique_ptr<Picture> overlay;  ///< Made when the UI first shows a model.
  std::unique_ptr<Smoothing> smoothing;
  glm::ivec2 overlayLow{0};
  glm::ivec2 overlayHigh{0};
};

}  // namespace engine
