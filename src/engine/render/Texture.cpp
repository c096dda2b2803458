#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/content/Content.h"
#include "engine/render/gl/GlHandle.h"

namespace engine {
namespace {

const stbi_uc* Bytes(const std::string& file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

struct Texture::Uploaded {
  GlTexture name;
};

Texture::Texture(std::string_view path, std::string bytes) : file(std::move(bytes)) {
  if (stbi_info_from_memory(Bytes(file), static_cast<int>(file.size()), nullptr, nullptr, nullptr) == 0) {
    throw ContentError(std::string(path) + ": not a picture");
  }
}

Texture::~Texture() = default;

void Texture::Bind() const {
  if (uploaded) {
    glBindTexture(GL_TEXTURE_2D, *uploaded->name);
    return;
  }
  uploaded = std::make_unique<Uploaded>();
  glBindTexture(GL_TEXTURE_2D, *uploaded->name);
  int width = 0;
  int height = 0;
  stbi_uc* pixels = stbi_load_from_memory(Bytes(file), static_cast<int>(file.size()), &width, &height, nullptr, 4);
  if (!pixels) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
}

}  // namespace engine
