/*
 * Turns textures into GL handles: the first Get for an id uploads a full mip chain, and later
 * calls answer from the map. Entries hold weak references, so a handle outlives its texture until
 * ReleaseUnused or the destructor deletes it.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/render/gl/GlApi.h"

#include "engine/render/MipLevels.h"

namespace engine {
namespace {

void UploadLevel(int index, const Image& level) {
  glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               level.pixels.data());
}

unsigned int Upload(const Image& image) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  UploadLevel(0, image);
  // The chain is made here, not by glGenerateMipmap (see NextMipLevel).
  const Image* above = &image;
  Image level;
  // The chain must reach 1x1, or the mipmapped min filter leaves the texture incomplete and it
  // samples as black. An 8x2 image needs levels 1 to 3: 4x1, 2x1 and 1x1.
  for (int index = 1; above->width > 1 || above->height > 1; ++index) {
    level = NextMipLevel(*above);
    UploadLevel(index, level);
    above = &level;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return handle;
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [id, entry] : entries_) glDeleteTextures(1, &entry.handle);
}

unsigned int GlTextureCache::Get(const TexturePtr& texture) {
  auto found = entries_.find(texture->Id());
  if (found != entries_.end()) return found->second.handle;
  // A miss uploads, which also leaves the new texture bound on the active unit.
  return entries_.emplace(texture->Id(), Entry{texture, Upload(texture->Pixels())}).first->second.handle;
}

void GlTextureCache::ReleaseUnused() {
  std::erase_if(entries_, [](auto& pair) {
    if (!pair.second.source.expired()) return false;
    glDeleteTextures(1, &pair.second.handle);
    return true;
  });
}

}  // namespace engine
