/*
 * Uploads a sorted draw list's uniforms, instances and matrices in one go, then paints it in three
 * passes: the backdrop, the shadow map, and the rest, which may read that map. The passes share
 * one instance buffer, with the shadow items first and the seen ones after, and each pass is told
 * where its items start. `PaintItems` groups like neighbours into runs, `UseMaterial` sets the GL
 * state for a run, and `DrawCopies` issues its calls.
 */
#include "engine/render/gl/GlPainter.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/base/GameClock.h"

namespace engine {
namespace {

constexpr View::ShadowFilter kUnshadowed = View::ShadowFilter::None;
constexpr double kShaderClockPeriod = 3600;  ///< Seconds; a float that counts further makes motion jerky.
/// A software rasteriser compiles every vertex shader anew, for up to a tenth of a second each, when the texture of
/// matrices that they read changes its height; until it has that code on disk, the frame stalls. So the texture starts
/// with room for thousands of bones, and doubles when it must grow.
constexpr GLsizei kFirstMatrixLines = 32;

/// What the scissor test lets through.
struct Scissor {
  static Scissor Current() {
    Scissor scissor{glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE};
    // GL writes four integers from this address, filling the whole vector.
    glGetIntegerv(GL_SCISSOR_BOX, &scissor.box.x);
    return scissor;
  }

  void Apply() const {
    SetCapability(GL_SCISSOR_TEST, isOn);
    if (isOn) glScissor(box.x, box.y, box.z, box.w);
  }

  bool isOn = false;
  glm::ivec4 box{0};
};

// Leaves `unit` active; the methods here go back to unit 0 when done, as `Texture::Bind` binds to
// whichever unit is active.
void BindTexture(SurfaceProgram::TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

GlPainter::GlPainter() {
  BindTexture(SurfaceProgram::kShadowMap, *shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, View::kShadowMapSize, View::kShadowMapSize);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Sampling then yields the result of a depth comparison instead of a depth, and linear filtering
  // can blend neighbouring results.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Stays bound when the constructor ends, so the caller must bind its own target before `Paint`.
  glBindFramebuffer(GL_FRAMEBUFFER, *shadowFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *shadowMap, 0);

  BindTexture(SurfaceProgram::kMatrices, *matrices);
  // GL ES 3.0 does not filter 32-bit float textures; with linear sampling this one would be
  // incomplete.
  SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
}

void GlPainter::Paint(const DrawList& list) {
  Upload(list);
  glEnable(GL_DEPTH_TEST);
  glFrontFace(GL_CW);  // In a left-handed space, that is how an outward face looks.
  // Expects colours already multiplied by their alpha. It takes effect where `UseMaterial` turns
  // blending on.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Items seen = list.Seen();
  // The count serves as the place to split, which holds because the backdrop items come first in
  // the sorted list.
  const auto backdropCount =
      static_cast<std::size_t>(std::ranges::count(seen, DrawList::Stage::Backdrop, &DrawList::Item::stage));
  PaintItems(seen.first(backdropCount), list.Shadows().size(), kUnshadowed);
  if (list.GetView().shadows) PaintShadows(list.Shadows());
  // With 5 shadow items and 1 backdrop item, the backdrop's instance is at 5 and these start at 6.
  PaintItems(seen.subspan(backdropCount), list.Shadows().size() + backdropCount, list.GetView().shadowFilter);

  glBindVertexArray(0);
  // A blended material may have turned depth writes off, and a later depth clear would then do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void GlPainter::Upload(const DrawList& list) {
  // The remainder is taken in double precision, before narrowing: 7205 seconds become 5.
  const ViewUniforms view(list.GetView(), static_cast<float>(std::fmod(Time().Now(), kShaderClockPeriod)));
  Fill(GL_UNIFORM_BUFFER, viewBuffer, std::span(&view, 1), GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, ViewUniforms::kBinding, *viewBuffer);

  instances.clear();
  // This order must match the offsets that `Paint` passes to `PaintItems`.
  for (const auto items : {list.Shadows(), list.Seen()}) {
    for (const DrawList::Item& item : items) instances.push_back(item.instance);
  }
  // Leaves the instance buffer bound, and it must stay so until the last draw, since
  // `GlMesh::Draw` points its attributes into it.
  Fill(GL_ARRAY_BUFFER, instanceBuffer, std::span(instances), GL_STREAM_DRAW);
  UploadMatrices(list.MatrixRows());
}

void GlPainter::UploadMatrices(std::span<const Vec4> rows) {
  constexpr GLsizei kWidth = SurfaceProgram::kMatrixRowsPerLine;
  // The rows are sent as a block of full lines and one partial line. If a line held 8, 20 rows
  // would make 2 lines and a rest of 4.
  const GLsizei fullLines = static_cast<GLsizei>(rows.size()) / kWidth;
  const auto rest = rows.subspan(static_cast<std::size_t>(fullLines) * kWidth);
  BindTexture(SurfaceProgram::kMatrices, *matrices);
  // Equality counts as too small, because the rest needs a line after the full ones: 32 full lines
  // ask for 33 and get 64. Reallocating discards the contents, which are uploaded afresh below
  // anyway.
  if (fullLines >= matrixLines) {
    matrixLines =
        std::max(kFirstMatrixLines, static_cast<GLsizei>(std::bit_ceil(static_cast<unsigned>(fullLines) + 1)));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, matrixLines, 0, GL_RGBA, GL_FLOAT, nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, fullLines, GL_RGBA, GL_FLOAT, rows.data());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullLines, static_cast<GLsizei>(rest.size()), 1, GL_RGBA, GL_FLOAT, rest.data());
  BindTexture(SurfaceProgram::kShadowMap, *shadowMap);
  glActiveTexture(GL_TEXTURE0);
}

void GlPainter::PaintShadows(Items items) {
  GLint framebuffer = 0;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  glFlush();

  glBindFramebuffer(GL_FRAMEBUFFER, *shadowFramebuffer);
  glViewport(0, 0, View::kShadowMapSize, View::kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Items without a material skip `UseMaterial`, so this culling and the program below hold for
  // them throughout the pass.
  glEnable(GL_CULL_FACE);
  ProgramFor(SurfaceProgram::Features::DepthOnly()).Use();
  PaintItems(items, 0, kUnshadowed);

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void GlPainter::PaintItems(Items items, std::size_t firstInstance, View::ShadowFilter shadowFilter) {
  unflushedIndices = 0;
  std::optional<Scissor> callers;
  // `end` begins at `start`, so an item must share a call with itself, or the loop would never
  // advance.
  for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
    const DrawList::Item& item = items[start];
    while (end < items.size() && items[end].SharesCallWith(item)) ++end;
    if (item.mesh->IndexCount(item.slots) == 0) continue;
    if (item.material) UseMaterial(*item.material, item.stage == DrawList::Stage::World ? shadowFilter : kUnshadowed);
    // A width of 0 means that the item is not confined. The caller's scissor is queried once, at
    // the first confined item, and put back for the next unconfined one and after the loop.
    if (item.within.z > 0) {
      if (!callers) callers = Scissor::Current();
      Scissor{true, item.within}.Apply();
    } else if (callers) {
      callers->Apply();
    }
    DrawCopies(item, firstInstance + start, end - start);
  }
  if (callers) callers->Apply();
}

void GlPainter::DrawCopies(const DrawList::Item& item, std::size_t firstInstance, std::size_t count) {
  constexpr std::size_t kIndicesPerFlush = 45'000;
  constexpr std::size_t kMostParts = 4;
  const std::size_t indices = item.mesh->IndexCount(item.slots);
  // A mesh of 3000 indices and 40 copies gives 1 + 120000 / 45000 = 3 parts, of 13, 13 and 14
  // copies. There are never more parts than copies, so none is empty.
  const std::size_t parts = std::min({1 + indices * count / kIndicesPerFlush, kMostParts, count});
  for (std::size_t part = 0; part < parts; ++part) {
    const std::size_t first = count * part / parts;
    const std::size_t copies = count * (part + 1) / parts - first;
    // The tally runs on from earlier items, so small runs add up to a flush too. Items without a
    // material never cause one.
    if (unflushedIndices + indices * copies > kIndicesPerFlush && item.material) {
      glFlush();
      unflushedIndices = 0;
    }
    item.mesh->Draw(item.slots, firstInstance + first, copies);
    unflushedIndices += indices * copies;
  }
}

void GlPainter::UseMaterial(const Material& material, View::ShadowFilter shadowFilter) {
  const SurfaceProgram& program = ProgramFor(SurfaceProgram::Features::Of(material, shadowFilter));
  program.Use();
  program.SetMaterial(material);
  const bool isOpaque = material.blend == Blend::Opaque;
  SetCapability(GL_BLEND, !isOpaque);
  SetCapability(GL_CULL_FACE, !material.twoSided);
  // Blended surfaces are still tested against depth but do not write it, so they do not hide what
  // is painted after them.
  glDepthMask(isOpaque ? GL_TRUE : GL_FALSE);
}

const SurfaceProgram& GlPainter::ProgramFor(const SurfaceProgram::Features& features) {
  for (const auto& program : programs) {
    if (program->GetFeatures() == features) return *program;
  }
  // Held by pointer, so references returned earlier stay valid when the vector grows.
  return *programs.emplace_back(std::make_unique<SurfaceProgram>(features));
}

}  // namespace engine
