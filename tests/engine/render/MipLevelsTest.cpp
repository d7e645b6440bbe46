/*
 * Compares each computed mip level with a hand-worked one, byte for byte, so rounding counts as
 * well as size.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/MipLevels.h"

namespace {

engine::Image Grey(int width, int height, std::vector<std::uint8_t> values) {
  engine::Image image{width, height, {}};
  for (const std::uint8_t value : values) image.pixels.insert(image.pixels.end(), {value, value, value, value});
  return image;
}

struct MipCase {
  const char* what;
  engine::Image level;
  engine::Image next;
};

TEST(MipLevelsTest, EachLevelFiltersTheOneAbove) {
  // Halves round up: 50 and 51 average 50.5 and give 51. In the square, 0 and 1 give 1, 2 and 4
  // give 3, and those two give 2.
  const MipCase cases[] = {
      {"an even square averages each 2x2 block, rounding each step", Grey(2, 2, {0, 1, 2, 4}), Grey(1, 1, {2})},
      {"an odd width samples the middle texel's centre", Grey(3, 1, {10, 200, 30}), Grey(1, 1, {200})},
      {"a line halves along its length only", Grey(4, 1, {0, 100, 50, 51}), Grey(2, 1, {50, 51})},
      {"the last level stays one texel", Grey(1, 1, {77}), Grey(1, 1, {77})},
  };
  for (const MipCase& c : cases) {
    const engine::Image next = engine::NextMipLevel(c.level);
    EXPECT_EQ(next.width, c.next.width) << c.what;
    EXPECT_EQ(next.height, c.next.height) << c.what;
    EXPECT_EQ(next.pixels, c.next.pixels) << c.what;
  }
}

TEST(MipLevelsTest, ChannelsAreFilteredApart) {
  // Red goes from 255 to 0 and blue from 0 to 255; both average 127.5 and become 128, while green
  // stays 0.
  const engine::Image level{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};
  EXPECT_EQ(engine::NextMipLevel(level).pixels, (std::vector<std::uint8_t>{128, 0, 128, 128}));
}

}  // namespace
