#include "engine/render/gl/GlTargets.h"

#include "engine/render/gl/GlProgram.h"

namespace engine {
namespace {

constexpr GLint kWantedSamples = 4;

constexpr std::string_view kOverlayVertexShader = R"(
uniform vec4 box;
void main() { gl_Position = vec4(mix(box.xy, box.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1)), 0.0, 1.0); }
)";

constexpr std::string_view kOverlayFragmentShader = R"(
uniform sampler2D sheet;
uniform float opacity;
out vec4 pixel;
void main() { pixel = texelFetch(sheet, ivec2(gl_FragCoord.xy), 0) * opacity; }
)";

void Resolve(GLuint from, GLuint to, const glm::ivec2& low, const glm::ivec2& high) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

struct GlTargets::Overlay {
  GlFramebuffer drawn;
  GlRenderbuffer drawnColor;
  GlFramebuffer resolved;
  GlTexture sheet;
  GlVertexArray noVertices;
  GlProgram program{"the overlay", kOverlayVertexShader, kOverlayFragmentShader};
  glm::ivec2 low;
  glm::ivec2 high;
};

GlTargets::Destination::Destination() : isScissored(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
}

void GlTargets::Destination::Restore() const {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  SetCapability(GL_SCISSOR_TEST, isScissored);
}

GlTargets::GlTargets() {
  glGetIntegerv(GL_MAX_SAMPLES, &samples);
  samples = std::min(samples, kWantedSamples);
}

GlTargets::~GlTargets() = default;

void GlTargets::Resize(const glm::ivec2& pixels) {
  if (pixels == size) return;
  size = pixels;
  overlay.reset();
  glBindRenderbuffer(GL_RENDERBUFFER, *depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  Attach(scene, sceneColor, GL_RGB8);
}

void GlTargets::ClearScene(const Color& background) {
  glBindFramebuffer(GL_FRAMEBUFFER, *scene);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTargets::BeginCamera() {
  glBindFramebuffer(GL_FRAMEBUFFER, *scene);
  glViewport(0, 0, size.x, size.y);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlTargets::ResolveScene(const Destination& destination) {
  Resolve(*scene, static_cast<GLuint>(destination.framebuffer), {0, 0}, size);
  destination.Restore();
}

void GlTargets::BeginOverlay(const Vec2& low, const Vec2& high) {
  if (!overlay) {
    overlay = std::make_unique<Overlay>();
    Attach(overlay->drawn, overlay->drawnColor, GL_RGBA8);
    glBindTexture(GL_TEXTURE_2D, *overlay->sheet);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, *overlay->resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *overlay->sheet, 0);
  }
  const auto toPixels = [this](const Vec2& clip) { return (glm::clamp(clip, -1.0F, 1.0F) + 1.0F) / 2.0F * Vec2(size); };
  overlay->low = glm::floor(toPixels(low));
  overlay->high = glm::ceil(toPixels(high));
  const glm::ivec2 extent = glm::max(overlay->high - overlay->low, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, *overlay->drawn);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(overlay->low.x, overlay->low.y, extent.x, extent.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTargets::BlendOverlay(const Destination& destination, float opacity) {
  Resolve(*overlay->drawn, *overlay->resolved, overlay->low, overlay->high);
  destination.Restore();

  const Vec4 box = Vec4(overlay->low, overlay->high) / Vec4(size, size) * 2.0F - 1.0F;
  glUseProgram(*overlay->program);
  glUniform4fv(overlay->program.Uniform("box"), 1, &box.x);
  glUniform1f(overlay->program.Uniform("opacity"), opacity);
  glBindTexture(GL_TEXTURE_2D, *overlay->sheet);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(*overlay->noVertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlTargets::Attach(const GlFramebuffer& framebuffer, const GlRenderbuffer& color, GLenum format) const {
  glBindRenderbuffer(GL_RENDERBUFFER, *color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, *color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
}

}  // namespace engine
