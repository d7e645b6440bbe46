#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// A sprite's place in the atlas image, in pixels from the image's top-left corner, with its
// 9-slice borders (left, bottom, right, top) in pixels; all zero for a sprite that only scales.
struct UISpriteInfo {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  glm::ivec4 border{0};
};

// Sprites by name in one image. The description is "<path>.json" under the assets folder:
//   {"image": "atlas.png", "size": [1024, 1024],
//    "sprites": {"btn_on": {"rect": [x, y, w, h], "border": [l, b, r, t]}, ...}}
// and the renderer loads "<folder of path>/<image>" as the texture named by TextureName().
class UIAtlas {
 public:
  // Through Resources (cached); one error line and null when missing or malformed.
  static std::shared_ptr<UIAtlas> Load(std::string_view path);
  // Reads a description; a problem text on failure.
  static std::optional<UIAtlas> Parse(const nlohmann::json& json, std::string texturePath,
                                      std::string& problem);

  const UISpriteInfo* Find(std::string_view name) const;
  glm::ivec2 ImageSize() const { return imageSize_; }
  const std::string& TextureName() const { return textureName_; }
  const std::map<std::string, UISpriteInfo, std::less<>>& Sprites() const { return sprites_; }

 private:
  std::string textureName_;
  glm::ivec2 imageSize_{0};
  std::map<std::string, UISpriteInfo, std::less<>> sprites_;
};

}  // namespace engine
