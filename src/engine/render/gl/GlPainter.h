#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/SurfaceProgram.h"

namespace engine {

/// Turns a sorted draw list into draw calls: one for each run of like items. Every matrix of the view goes into one
/// texture, where a vertex finds that of its bone, so rigged and rigid meshes are instanced the same way.
///
/// A software rasteriser handles vertices on the calling thread and pixels on others, but only once it is flushed.
/// The painter keeps both busy: it hands over the backdrop (many pixels) before it makes the shadows (many vertices),
/// and hands over a crowd in parts. The figures, which take no shadows, come before the world, so that the shadows are
/// made by the time that the world reads them, and the ground under a crowd is hidden before it is shaded.
class GlPainter {
 public:
  GlPainter();

  /// Paints into the bound framebuffer, whose depth the caller has cleared.
  void Paint(const DrawList& list);

 private:
  using Items = std::span<const DrawList::Item>;

  void Upload(const DrawList& list);
  void UploadMatrices(std::span<const Vec4> rows);
  void PaintShadows(Items items);
  void PaintItems(Items items, std::size_t firstInstance, View::ShadowFilter shadowFilter);
  void DrawCopies(const DrawList::Item& item, std::size_t firstInstance, std::size_t count);
  void UseMaterial(const Material& material, View::ShadowFilter shadowFilter);
  const SurfaceProgram& ProgramFor(const SurfaceProgram::Features& features);

  std::vector<std::unique_ptr<SurfaceProgram>> programs;
  std::vector<GlMesh::Instance> instances;
  GlBuffer instanceBuffer;
  GlBuffer viewBuffer;
  GlTexture matrices;
  GLsizei matrixLines = 0;
  std::size_t unflushedIndices = 0;
  GlTexture shadowMap;
  GlFramebuffer shadowFramebuffer;
};

}  // namespace engine
