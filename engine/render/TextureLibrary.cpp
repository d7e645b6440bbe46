/*
 * Keeps each loaded texture in a map for the life of the process, and makes its fallback textures
 * from a single opaque pixel.
 */
#include "engine/render/TextureLibrary.h"

#include <map>

#include "engine/render/PngFile.h"

namespace engine {
namespace {

TexturePtr Solid(const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return std::make_shared<Texture>(name, Image{1, 1, {r, g, b, 255}});
}

}  // namespace

TexturePtr TextureLibrary::Load(const std::string& path) {
  static std::map<std::string, TexturePtr> loaded;
  auto found = loaded.find(path);
  if (found != loaded.end()) return found->second;
  Image image = PngFile::Read(path);
  TexturePtr texture = image.Empty() ? Missing() : std::make_shared<Texture>(path, std::move(image));
  // The fallback is stored under the path as well, so a file that failed is not read again, even
  // if it appears later.
  loaded.emplace(path, texture);
  return texture;
}

TexturePtr TextureLibrary::Missing() {
  static const TexturePtr texture = Solid("Missing", 255, 0, 255);
  return texture;
}

TexturePtr TextureLibrary::White() {
  static const TexturePtr texture = Solid("White", 255, 255, 255);
  return texture;
}

}  // namespace engine
