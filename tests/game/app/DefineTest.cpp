/*
 * Checks how colour text is parsed and at which screen ratio a phone counts as tall.
 */
#include "app/Define.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

namespace game {
namespace {

TEST(DefineTest, HexToColorIgnoresPrefixesAndReadsAlpha) {
  for (const char* text : {"ff6cea", "#ff6cea", "0xff6cea"}) {
    const engine::Color color = Define::HexToColor(text);
    EXPECT_FLOAT_EQ(color.r, 1.0f) << text;
    // 0x6c is 108 and 108 / 255 is 0.4235; likewise 0xea is 234, giving 0.9176.
    EXPECT_NEAR(color.g, 0.4235f, 1e-4) << text;
    EXPECT_NEAR(color.b, 0.9176f, 1e-4) << text;
    EXPECT_FLOAT_EQ(color.a, 1.0f) << text;
  }
  EXPECT_FLOAT_EQ(Define::HexToColor("ff6cea80").a, 128.0f / 255.0f);
}

TEST(DefineTest, HexToColorRejectsShortOrNonHexText) {
  EXPECT_THROW(Define::HexToColor("ff6c"), std::invalid_argument);
  EXPECT_THROW(Define::HexToColor("zz6cea"), std::invalid_argument);
}

TEST(DefineTest, ExactlyTwoToOneIsNotATallScreen) {
  // 2160 / 1080 is exactly 2 and is refused, while 2280 / 1080 is about 2.11 and passes.
  engine::Screen::SetSize(1080, 2160);
  EXPECT_FALSE(Define::IsIphoneX());
  engine::Screen::SetSize(1080, 2280);
  EXPECT_TRUE(Define::IsIphoneX());
  engine::Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace game
