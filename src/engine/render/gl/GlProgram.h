#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

/// A linked pair of GLSL ES 3.00 shaders. The sources come without their version line.
class GlProgram {
 public:
  /// Throws a `FatalError`, with `name` and the compiler's first complaint, when the sources are at fault.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram() { glDeleteProgram(program); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint operator*() const { return program; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

 private:
  GLuint program = 0;
};

}  // namespace engine
