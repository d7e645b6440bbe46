/*
 * Builds the UI's textures on first request and hands out the stored ones afterwards, so a name
 * costs a load or a rasterisation once. Sprite images pass through a premultiply step before they
 * become textures, while the built-in box is computed already premultiplied. Both maps only grow
 * here, and their nodes do not move, so returned references stay valid as later names are added.
 */
#include "engine/render/UITextures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

bool UITextures::IsFont(std::string_view name) { return name.starts_with(kFontTexturePrefix); }

const TexturePtr& UITextures::Sprite(std::string_view name) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;
  const std::string key(name);
  Image image = key == kRoundedBoxTexture ? RoundedBox()
                                          : Premultiplied(TextureLibrary::Load((Resources::Root() / key).string())->Pixels());
  return sprites_.emplace(key, std::make_shared<Texture>(key, std::move(image))).first->second;
}

// Expects a name that IsFont accepts, because the prefix's length is cut off without a check. The
// pages are constructed in place inside the map.
FontPages& UITextures::Font(std::string_view name) {
  if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
  return fonts_.try_emplace(std::string(name), std::string(name.substr(kFontTexturePrefix.size()))).first->second;
}

Image UITextures::Premultiplied(Image image) {
  for (std::size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
    const unsigned alpha = image.pixels[at + 3];
    for (std::size_t channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to nearest instead of down: channel 200 at alpha 128 gives 25727 / 255 =
      // 100.
      image.pixels[at + channel] = static_cast<std::uint8_t>((image.pixels[at + channel] * alpha + 127) / 255);
    }
  }
  return image;
}

// Coverage of each pixel by the rounded square, sampled 4 x 4 per pixel for smooth corners.
Image UITextures::RoundedBox() {
  constexpr int kSize = kRoundedBoxSize;
  constexpr int kSamples = 4;
  const auto radius = static_cast<float>(kRoundedBoxRadius);
  Image image{kSize, kSize, std::vector<std::uint8_t>(static_cast<std::size_t>(kSize) * kSize * 4)};
  const auto inside = [radius](float x, float y) {
    // The nearest point of the inner square that holds the corner circles' centres. Along the
    // straight sides one difference is zero, so only the corners get rounded.
    const float cx = std::clamp(x, radius, kSize - radius);
    const float cy = std::clamp(y, radius, kSize - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          covered += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
        }
      }
      // With 8 of 16 samples inside, 127.5 rounds to 128.
      const auto coverage = static_cast<std::uint8_t>(std::lround(255.0f * covered / (kSamples * kSamples)));
      std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * kSize + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = coverage;
    }
  }
  return image;
}

}  // namespace engine
