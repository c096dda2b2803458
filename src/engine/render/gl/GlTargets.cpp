#include "engine/render/gl/GlTargets.h"

#include "engine/render/gl/GlProgram.h"

namespace engine {
namespace {

/// How far from a pixel the smoothing reads: half the shader's `kReach`, and the pixel that a sample there blends in.
constexpr int kSmoothingReach = 5;

constexpr std::string_view kSmoothingVertexShader = R"(
uniform vec4 box;
void main() { gl_Position = vec4(mix(box.xy, box.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1)), 0.0, 1.0); }
)";

// Blends each pixel with the picture along the edge that it sits on. An edge runs square to the way the light changes
// across the pixel's corners, and the samples along it reach the further, the nearer it lies to level or upright, as
// such an edge climbs a pixel only every few. Where little changes, the pixel keeps its colour.
constexpr std::string_view kSmoothingFragmentShader = R"(
uniform sampler2D picture;
uniform float opacity;
out vec4 pixel;

const float kReach = 8.0;  // How far along an edge the blend may look, in pixels.
const float kLeastDamping = 1.0 / 128.0;
const float kDamping = 1.0 / 8.0;

vec2 texel;
ivec2 here;
ivec2 last;

// A transparent pixel of a UI sheet counts as grey, so that a model's outline is an edge whatever its colour.
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)) + 0.5 * (1.0 - color.a); }

float LumaAt(int x, int y) { return Luma(texelFetch(picture, clamp(here + ivec2(x, y), ivec2(0), last), 0)); }

vec4 At(vec2 offset) { return texture(picture, (gl_FragCoord.xy + offset) * texel); }

void main() {
  texel = 1.0 / vec2(textureSize(picture, 0));
  here = ivec2(gl_FragCoord.xy);
  last = textureSize(picture, 0) - 1;
  vec4 centre = texelFetch(picture, here, 0);
  // Each corner's sample is the mean of the four pixels that meet there, read singly: that costs less than filtering.
  float m = Luma(centre);
  float n = LumaAt(0, 1), s = LumaAt(0, -1), e = LumaAt(1, 0), w = LumaAt(-1, 0);
  float nw = 0.25 * (m + n + w + LumaAt(-1, 1));
  float ne = 0.25 * (m + n + e + LumaAt(1, 1));
  float sw = 0.25 * (m + s + w + LumaAt(-1, -1));
  float se = 0.25 * (m + s + e + LumaAt(1, -1));

  vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
  float damping = max((nw + ne + sw + se) * 0.25 * kDamping, kLeastDamping);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kReach, kReach);

  vec4 near = 0.5 * (At(along * (1.0 / 3.0 - 0.5)) + At(along * (2.0 / 3.0 - 0.5)));
  vec4 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
  // The far samples may have reached past the edge onto another; then the near ones are kept.
  float farLuma = Luma(far);
  bool isPast = farLuma < min(m, min(min(nw, ne), min(sw, se))) || farLuma > max(m, max(max(nw, ne), max(sw, se)));
  pixel = (isPast ? near : far) * opacity;
}
)";

}  // namespace

/// A colour texture with the shared depth buffer, to draw into and then to smooth onto the screen.
struct GlTargets::Picture {
  Picture(const glm::ivec2& size, GLenum format, const GlRenderbuffer& depth) {
    glBindTexture(GL_TEXTURE_2D, *color);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth);
  }

  GlTexture color;
  GlFramebuffer framebuffer;
};

struct GlTargets::Smoothing {
  GlProgram program{"the smoothing", kSmoothingVertexShader, kSmoothingFragmentShader};
  GLint box = program.Uniform("box");
  GLint opacity = program.Uniform("opacity");
  GlVertexArray noVertices;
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

GlTargets::GlTargets() : smoothing(std::make_unique<Smoothing>()) {}

GlTargets::~GlTargets() = default;

void GlTargets::Resize(const glm::ivec2& pixels) {
  if (pixels == size) return;
  size = pixels;
  overlay.reset();
  glBindRenderbuffer(GL_RENDERBUFFER, *depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  scene = std::make_unique<Picture>(size, GL_RGB8, depth);
}

void GlTargets::ClearScene(const Color& background) {
  glBindFramebuffer(GL_FRAMEBUFFER, *scene->framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTargets::BeginCamera() {
  glBindFramebuffer(GL_FRAMEBUFFER, *scene->framebuffer);
  glViewport(0, 0, size.x, size.y);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void GlTargets::ResolveScene(const Destination& destination) {
  destination.Restore();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  Present(*scene, {0, 0}, size, 1);
  destination.Restore();
}

void GlTargets::BeginOverlay(const Vec2& low, const Vec2& high) {
  if (!overlay) overlay = std::make_unique<Picture>(size, GL_RGBA8, depth);
  const auto toPixels = [this](const Vec2& clip) { return (glm::clamp(clip, -1.0F, 1.0F) + 1.0F) / 2.0F * Vec2(size); };
  overlayLow = glm::floor(toPixels(low));
  overlayHigh = glm::ceil(toPixels(high));
  // The smoothing reads beyond the box, so what an earlier sheet left there is cleared too.
  const glm::ivec2 clearedLow = glm::max(overlayLow - kSmoothingReach, 0);
  const glm::ivec2 clearedExtent = glm::max(glm::min(overlayHigh + kSmoothingReach, size) - clearedLow, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, *overlay->framebuffer);
  glViewport(0, 0, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clearedLow.x, clearedLow.y, clearedExtent.x, clearedExtent.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glScissor(overlayLow.x, overlayLow.y, overlayHigh.x - overlayLow.x, overlayHigh.y - overlayLow.y);
}

void GlTargets::BlendOverlay(const Destination& destination, float opacity) {
  destination.Restore();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A pixel beside the box may take a little of an edge on its border.
  Present(*overlay, glm::max(overlayLow - 1, 0), glm::min(overlayHigh + 1, size), opacity);
}

void GlTargets::Present(const Picture& picture, const glm::ivec2& low, const glm::ivec2& high, float opacity) const {
  const Vec4 box = Vec4(low, high) / Vec4(size, size) * 2.0F - 1.0F;
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(*smoothing->program);
  glUniform4fv(smoothing->box, 1, &box.x);
  glUniform1f(smoothing->opacity, opacity);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, *picture.color);
  glBindVertexArray(*smoothing->noVertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

}  // namespace engine
