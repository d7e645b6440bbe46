#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// Textures uploaded once, by id, and released when the last holder of the texture lets it go.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  unsigned int Get(const TexturePtr& texture);
  void ReleaseUnused();

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    unsigned int handle;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
