#include "engine/render/MipLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Where a destination texel's centre falls along one axis: between texels `first` and `second`
// of the level above, `weight` (in 256ths) towards the second.
struct Span {
  int first;
  int second;
  int weight;
};

std::vector<Span> SpansOf(int sourceSize, int targetSize) {
  std::vector<Span> spans(static_cast<std::size_t>(targetSize));
  for (int to = 0; to < targetSize; ++to) {
    const double at = (to + 0.5) * sourceSize / targetSize - 0.5;
    const double below = std::floor(at);
    const int first = static_cast<int>(below);
    spans[static_cast<std::size_t>(to)] = {std::clamp(first, 0, sourceSize - 1), std::clamp(first + 1, 0, sourceSize - 1),
                                           static_cast<int>(std::lround((at - below) * 256.0))};
  }
  return spans;
}

// One filtering step in whole levels, rounded to nearest as the driver's 8-bit filter rounds each
// step; the same rounding keeps the pictures pixel for pixel what the driver's chain gave.
int Lerp(int a, int b, int weight) { return (a * 256 + (b - a) * weight + 128) >> 8; }

}  // namespace

Image NextMipLevel(const Image& level) {
  Image next{std::max(1, level.width / 2), std::max(1, level.height / 2), {}};
  next.pixels.resize(static_cast<std::size_t>(next.width) * next.height * 4);
  const std::vector<Span> columns = SpansOf(level.width, next.width);
  const std::vector<Span> rows = SpansOf(level.height, next.height);
  const std::size_t stride = static_cast<std::size_t>(level.width) * 4;
  std::uint8_t* out = next.pixels.data();
  for (const Span& row : rows) {
    const std::uint8_t* top = level.pixels.data() + row.first * stride;
    const std::uint8_t* bottom = level.pixels.data() + row.second * stride;
    for (const Span& column : columns) {
      const std::size_t left = static_cast<std::size_t>(column.first) * 4;
      const std::size_t right = static_cast<std::size_t>(column.second) * 4;
      for (std::size_t channel = 0; channel < 4; ++channel) {
        const int upper = Lerp(top[left + channel], top[right + channel], column.weight);
        const int lower = Lerp(bottom[left + channel], bottom[right + channel], column.weight);
        *out++ = static_cast<std::uint8_t>(Lerp(upper, lower, row.weight));
      }
    }
  }
  return next;
}

}  // namespace engine
