#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Raster.h"

namespace atlas {

struct SpriteRecipe {
  std::string name;
  glm::ivec2 size;
  glm::ivec4 border;  // left, bottom, right, top; zero for sprites that only scale
  std::function<void(Raster&)> draw;
};

// Every sprite the screens use, in packing order.
std::vector<SpriteRecipe> AllSprites();

}  // namespace atlas
