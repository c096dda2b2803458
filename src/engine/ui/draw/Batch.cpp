/*
 * Gathers triangles in memory and draws them in runs that share a texture and a clip. A frame goes
 * from `Begin` through `Add` and `SetClip` to `End`; a change of texture or clip flushes first,
 * which keeps the drawing order. Each flush with something to draw sets its GL state anew, so
 * other drawing may come in between after a `Flush`.
 */
#include "engine/ui/draw/Batch.h"

#include <cstddef>

namespace engine {
namespace {

/// More than the busiest screen draws at once.
constexpr size_t kReservedVertices = 16384;

// Maps window pixels to clip space with y turned over: (0, 0) becomes (-1, 1) and the opposite
// corner (1, -1).
constexpr std::string_view kVertexShader = R"(
uniform vec2 window;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 gainBiasGrey;
out vec2 uv;
out vec4 tint;
flat out vec3 reading;

void main() {
  uv = positionAndUv.zw;
  tint = color;
  reading = gainBiasGrey;
  gl_Position = vec4(positionAndUv.xy / window * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// The clamp comes before the tint, so a steep gain cannot overdrive the colour. A distance field
// has its edge at 0.75; a gain of 4 and a bias of -2.5 turn that into a coverage of 0.5. Greying
// leaves alpha alone.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform highp sampler2D atlas;
in vec2 uv;
in vec4 tint;
flat in vec3 reading;
out vec4 pixel;

void main() {
  vec4 color = clamp(texture(atlas, uv) * reading.x + reading.y, 0.0, 1.0) * tint;
  pixel = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), reading.z), color.a);
})";

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  glVertexAttribPointer(location, count, type, GL_TRUE, sizeof(Batch::Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

// The vertex array remembers the buffer bound when an attribute is described, so the buffer is
// bound first. Position and uv are read as one group of four floats, and gain, bias and grey as
// one of three, so their order in `Vertex` matters.
Batch::Batch() : program("ui", kVertexShader, kFragmentShader), windowUniform(program.Uniform("window")) {
  vertices.reserve(kReservedVertices);
  glBindVertexArray(*vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, *vertexBuffer);
  DescribeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DescribeAttribute(2, 3, GL_FLOAT, offsetof(Vertex, gain));
}

void Batch::Begin(Vec2 windowSize) {
  window = windowSize;
  clip = Area::OfSize(window);
  vertices.clear();
  glActiveTexture(GL_TEXTURE0);
}

// Flushing comes before the new texture is noted, since `Flush` draws with `currentTexture`. The
// polygon becomes a fan: five corners give three triangles, and fewer than three give none.
void Batch::Add(unsigned texture, std::span<const Vertex> polygon) {
  if (texture != currentTexture) Flush();
  currentTexture = texture;
  for (size_t i = 2; i < polygon.size(); ++i) vertices.insert(vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Batch::SetClip(const Area& pixels) {
  Flush();
  clip = pixels;
}

void Batch::Flush() {
  // Done even with nothing gathered, because whoever draws next relies on the scissor.
  ApplyClip();
  if (vertices.empty()) return;
  glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(*program);
  glUniform2f(windowUniform, window.x, window.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, currentTexture);
  glBindVertexArray(*vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, *vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  vertices.clear();
}

void Batch::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// GL counts y from the bottom. Edges are rounded, not the size, so touching clips share an edge:
// 10.4 to 20.6 becomes 10 to 21. An inverted clip becomes empty, as `glScissor` refuses negative
// sizes.
void Batch::ApplyClip() const {
  const Vec2 corner = glm::round(Vec2(clip.min.x, window.y - clip.max.y));
  const Vec2 size = glm::max(glm::round(Vec2(clip.max.x, window.y - clip.min.y)) - corner, 0.0F);
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y), static_cast<GLsizei>(size.x),
            static_cast<GLsizei>(size.y));
}

}  // namespace engine
