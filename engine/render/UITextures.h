#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/render/FontPages.h"
#include "engine/render/Texture.h"

namespace engine {

// The textures the UI pass samples, by the texture names of UI quads, all with premultiplied
// alpha so filtered edges carry no dark fringe: image paths under the assets folder (read once
// through TextureLibrary), the built-in rounded box, and the glyph pages of each "font:" name.
class UITextures {
 public:
  // TextureLibrary's magenta stand-in (reported once) when the file cannot be read.
  const TexturePtr& Sprite(std::string_view name);
  // The glyph pages of a "font:<file>" name.
  FontPages& Font(std::string_view name);

  static bool IsFont(std::string_view name);
  static Image Premultiplied(Image image);
  static Image RoundedBox();

 private:
  // Looked up by the quads' views of the names, without building a key each frame.
  std::map<std::string, TexturePtr, std::less<>> sprites_;
  std::map<std::string, FontPages, std::less<>> fonts_;
};

}  // namespace engine
