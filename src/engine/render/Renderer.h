#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/content/Assets.h"

namespace engine {

class Camera;
class Node;
struct Material;

/// Draws the scene. It touches GL only inside `Draw` and `DrawInUi`, so a game that is never drawn needs no context.
/// Both leave depth testing and culling off; programs, vertex arrays, textures and blending are the caller's to set.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Fills the bound framebuffer, which must be single-sampled RGB8 of the screen's size, with what the cameras see.
  void Draw();

  /// Draws the models and particles at and below `root`, whatever their layer, over the bound framebuffer and within
  /// its scissor box. `worldToClip` is orthographic, with +y up and +z away from the viewer.
  void DrawInUi(Node& root, const Mat4& worldToClip, float opacity = 1);

  /// Shows above the horizon, with fog below, and gives the world its light. Without one there is a plain sun.
  Asset<Material> sky;
  Color fogColor = kWhite;

 private:
  struct Resources;

  Resources& Prepared();
  Color BackgroundOf(const Camera& camera) const;
  void DrawCamera(const Camera& camera);

  std::unique_ptr<Resources> resources;
};

}  // namespace engine
