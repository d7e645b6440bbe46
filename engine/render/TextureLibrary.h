#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// PNG textures by path, loaded once. A file that cannot be read is logged once (naming the path)
// and answered with a magenta texture, so the gap shows and the game goes on.
class TextureLibrary {
 public:
  static TexturePtr Load(const std::string& path);
  static TexturePtr Missing();
  static TexturePtr White();
};

}  // namespace engine
