#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/FontPages.h"
#include "engine/render/Texture.h"

namespace engine {

// The textures the UI pass samples, by the texture names of UI quads, all with premultiplied
// alpha so filtered edges carry no dark fringe: image paths under the assets folder (read once
// through TextureLibrary), the built-in rounded box, and the glyph pages of each "font:" name.
class UITextures {
 public:
  // TextureLibrary's magenta stand-in (reported once) when the file cannot be read.
  const TexturePtr& Sprite(const std::string& name);
  // The glyph pages of a "font:<file>" name.
  FontPages& Font(const std::string& name);

  static bool IsFont(const std::string& name);
  static Image Premultiplied(Image image);
  static Image RoundedBox();

 private:
  std::unordered_map<std::string, TexturePtr> sprites_;
  std::unordered_map<std::string, FontPages> fonts_;
};

}  // namespace engine
