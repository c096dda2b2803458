#pragma once

#include <GLES3/gl3.h>

#include <span>

namespace engine {

/// Owns one GL object of a kind that is made by glGen* and ended by glDelete*.
template <auto Generate, auto Delete>
class GlHandle {
 public:
  GlHandle() { Generate(1, &name); }
  ~GlHandle() { Delete(1, &name); }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  GLuint operator*() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces what it holds.
template <class T, std::size_t Extent>
void Fill(GLenum target, const GlBuffer& buffer, std::span<T, Extent> data, GLenum usage) {
  glBindBuffer(target, *buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

inline void SetCapability(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// Sets how the bound 2D texture is sampled.
inline void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
