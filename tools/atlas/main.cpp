// Packs the procedurally drawn sprites into one atlas image and writes its description.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "Raster.h"
#include "Sprites.h"

namespace {

// Lays the sprite recipes out on an image 512 pixels wide, then draws each one into its slot and
// writes atlas.png and atlas.json. Pack has to run first because the image height depends on the
// finished layout. Its placements point at the recipes in main's sprite list, so that list must
// stay alive and unchanged until the last sprite is drawn.
constexpr int kAtlasWidth = 512;
constexpr int kPadding = 2;

struct Placement {
  const atlas::SpriteRecipe* recipe;
  glm::ivec2 at;
};

// Shelves left to right, tallest sprites first so the rows stay tight.
std::vector<Placement> Pack(const std::vector<atlas::SpriteRecipe>& sprites, int& height) {
  std::vector<const atlas::SpriteRecipe*> order;
  for (const auto& sprite : sprites) order.push_back(&sprite);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->size.y > b->size.y; });
  std::vector<Placement> placements;
  glm::ivec2 cursor{kPadding, kPadding};
  int shelf = 0;
  for (const auto* sprite : order) {
    if (cursor.x + sprite->size.x + kPadding > kAtlasWidth) cursor = {kPadding, cursor.y + shelf + kPadding};
    // The first sprite on a shelf is its tallest, so its height serves the whole shelf: 60 high at
    // y 2 puts the next shelf at 2 + 60 + 2 = 64.
    if (cursor.x == kPadding) shelf = sprite->size.y;
    placements.push_back({sprite, cursor});
    cursor.x += sprite->size.x + kPadding;
  }
  const int used = cursor.y + shelf + kPadding;
  // Doubles until the rows fit: 200 used rows give 256, and an empty list gives 64.
  for (height = 64; height < used;) height *= 2;
  return placements;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(SNACKROLL_ASSETS_DIR) / "UI";
  std::filesystem::create_directories(folder);
  const auto sprites = atlas::AllSprites();
  int height = 0;
  const auto placements = Pack(sprites, height);
  atlas::Raster image(kAtlasWidth, height);
  nlohmann::json description = {{"image", "atlas.png"}, {"size", {kAtlasWidth, height}}};
  for (const Placement& placement : placements) {
    atlas::Raster sprite(placement.recipe->size.x, placement.recipe->size.y);
    placement.recipe->draw(sprite);
    image.Blit(sprite, placement.at);
    const glm::ivec4 border = placement.recipe->border;
    // Names must be unique, since a repeated one replaces the earlier entry.
    description["sprites"][placement.recipe->name] = {
        {"rect", {placement.at.x, placement.at.y, placement.recipe->size.x, placement.recipe->size.y}},
        {"border", {border.x, border.y, border.z, border.w}}};
  }
  const std::string png = (folder / "atlas.png").string();
  // Rows lie 512 * 4 = 2048 bytes apart. Zero means failure, and then no description is written.
  if (stbi_write_png(png.c_str(), kAtlasWidth, height, 4, image.Pixels().data(), kAtlasWidth * 4) == 0) {
    std::cerr << "atlas: cannot write " << png << "\n";
    return 1;
  }
  std::ofstream(folder / "atlas.json") << description.dump(1) << "\n";
  std::cout << "atlas: " << sprites.size() << " sprites in " << png << " (" << kAtlasWidth << "x" << height << ")\n";
  return 0;
}
