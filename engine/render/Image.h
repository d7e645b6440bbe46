#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// An RGBA8 picture, rows stored top first (the order PNG files use).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the top.
  Color At(int x, int y) const;
};

}  // namespace engine
