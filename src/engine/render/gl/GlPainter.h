#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/SurfaceProgram.h"

namespace engine {

/// Turns a sorted draw list into draw calls: one for each run of like items. Every matrix of the view goes into one
/// texture, where a vertex finds that of its bone, so rigged and rigid meshes are instanced the same way.
class GlPainter {
 public:
  GlPainter();

  /// Comes before painting the list.
  void Upload(const DrawList& list);

  /// Leaves its own framebuffer bound.
  void PaintShadows(const DrawList& list);

  /// Into the bound framebuffer.
  void PaintSeen(const DrawList& list);

 private:
  void UploadMatrices(std::span<const Vec4> rows);
  void Paint(std::span<const DrawList::Item> items, std::size_t firstInstance, bool hasShadows);
  void UseMaterial(const Material& material, bool isShadowed);
  const SurfaceProgram& ProgramFor(const SurfaceProgram::Features& features);

  std::vector<std::unique_ptr<SurfaceProgram>> programs;
  std::vector<GlMesh::Instance> instances;
  GlBuffer instanceBuffer;
  GlBuffer viewBuffer;
  GlTexture matrices;
  GLsizei matrixLines = 0;
  GlTexture shadowMap;
  GlFramebuffer shadowFramebuffer;
};

}  // namespace engine
