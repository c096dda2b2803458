#include "engine/render/gl/GlPainter.h"

#include "engine/base/GameClock.h"

namespace engine {
namespace {

constexpr double kShaderClockPeriod = 3600;  ///< Seconds; a float that counts further makes motion jerky.

void BindTexture(SurfaceProgram::TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

GlPainter::GlPainter() {
  BindTexture(SurfaceProgram::kShadowMap, *shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, View::kShadowMapSize, View::kShadowMapSize);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, *shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *shadowMap, 0);

  BindTexture(SurfaceProgram::kMatrices, *matrices);
  SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
}

void GlPainter::Upload(const DrawList& list) {
  const ViewUniforms view(list.GetView(), static_cast<float>(std::fmod(Time().Now(), kShaderClockPeriod)));
  Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, ViewUniforms::kBinding, *viewBuffer);

  instances.clear();
  for (const auto items : {list.Shadows(), list.Seen()}) {
    for (const DrawList::Item& item : items) instances.push_back(item.instance);
  }
  Fill(GL_ARRAY_BUFFER, instanceBuffer, std::span(instances), GL_STREAM_DRAW);
  UploadMatrices(list.MatrixRows());
}

void GlPainter::PaintShadows(const DrawList& list) {
  if (!list.GetView().shadows) return;
  glBindFramebuffer(GL_FRAMEBUFFER, *shadowFramebuffer);
  glViewport(0, 0, View::kShadowMapSize, View::kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_CULL_FACE);
  ProgramFor(SurfaceProgram::Features::DepthOnly()).Use();
  Paint(list.Shadows(), 0, false);
}

void GlPainter::PaintSeen(const DrawList& list) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Paint(list.Seen(), list.Shadows().size(), list.GetView().shadows.has_value());
}

void GlPainter::UploadMatrices(std::span<const Vec4> rows) {
  constexpr GLsizei kWidth = SurfaceProgram::kMatrixRowsPerLine;
  const GLsizei fullLines = static_cast<GLsizei>(rows.size()) / kWidth;
  const auto rest = rows.subspan(static_cast<std::size_t>(fullLines) * kWidth);
  BindTexture(SurfaceProgram::kMatrices, *matrices);
  if (fullLines >= matrixLines) {
    matrixLines = 2 * (fullLines + 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, matrixLines, 0, GL_RGBA, GL_FLOAT, nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, fullLines, GL_RGBA, GL_FLOAT, rows.data());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullLines, static_cast<GLsizei>(rest.size()), 1, GL_RGBA, GL_FLOAT, rest.data());
  BindTexture(SurfaceProgram::kShadowMap, *shadowMap);
  glActiveTexture(GL_TEXTURE0);
}

void GlPainter::Paint(std::span<const DrawList::Item> items, std::size_t firstInstance, bool hasShadows) {
  glEnable(GL_DEPTH_TEST);
  glFrontFace(GL_CW);  // In a left-handed space, that is how an outward face looks.
  glBindBuffer(GL_ARRAY_BUFFER, *instanceBuffer);
  for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
    const DrawList::Item& item = items[start];
    while (end < items.size() && items[end].SharesCallWith(item)) ++end;
    // The world is many pixels and a crowd is many vertices. A software rasteriser can work on both at once.
    if (start > 0 && item.isRigged && !items[start - 1].isRigged) glFlush();
    // Figures take no shadows: on something so small and lively they read as dirt, and a crowd draws faster without.
    if (item.material) UseMaterial(*item.material, hasShadows && !item.isRigged);
    item.mesh->Draw(item.slots, firstInstance + start, end - start);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void GlPainter::UseMaterial(const Material& material, bool isShadowed) {
  const SurfaceProgram& program = ProgramFor(SurfaceProgram::Features::Of(material, isShadowed));
  program.Use();
  program.SetMaterial(material);
  const bool isOpaque = material.blend == Blend::Opaque;
  SetCapability(GL_BLEND, !isOpaque);
  SetCapability(GL_CULL_FACE, !material.twoSided);
  glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);
}

const SurfaceProgram& GlPainter::ProgramFor(const SurfaceProgram::Features& features) {
  for (const auto& program : programs) {
    if (program->GetFeatures() == features) return *program;
  }
  return *programs.emplace_back(std::make_unique<SurfaceProgram>(features));
}

}  // namespace engine
