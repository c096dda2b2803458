/*
 * Links two shader sources into one GL program, or fails with a single readable message. Compile
 * status isn't queried on its own: a shader that did not compile makes the link fail, and the logs
 * gathered along the way explain why.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <string>

#include "engine/base/Fault.h"

namespace engine {
namespace {

/// Returns the compiler's complaints, if any.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL wants the version directive ahead of everything else. These two lines also shift the
  // compiler's line numbers: the caller's first line counts as the third.
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program.
  return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram()) {
  std::string complaints = Attach(program, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  // A constructor that throws gets no destructor call, so the program is deleted here, once its
  // log has been copied out.
  glDeleteProgram(program);
  complaints += log.data();
  throw FatalError(std::string(name) + ": " + complaints.substr(0, complaints.find('\n')));
}

}  // namespace engine
