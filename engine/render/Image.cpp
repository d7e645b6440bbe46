/*
 * Reads one pixel as a Color, scaling each byte from 0..255 to 0..1.
 */
#include "engine/render/Image.h"

namespace engine {

Color Image::At(int x, int y) const {
  const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
  return {pixels[offset] / 255.0f, pixels[offset + 1] / 255.0f, pixels[offset + 2] / 255.0f,
          pixels[offset + 3] / 255.0f};
}

}  // namespace engine
