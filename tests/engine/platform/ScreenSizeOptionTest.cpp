/*
 * Checks the parser for a WIDTHxHEIGHT option, which gives a size or nothing, and the message
 * shown for a bad value.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScreenSizeOption.h"

namespace {

using engine::ScreenSizeOption;

TEST(ScreenSizeOptionTest, AcceptsPositiveWidthByHeight) {
  const auto size = ScreenSizeOption::Parse("720x1280");
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 720);
  EXPECT_EQ(size->height, 1280);
}

TEST(ScreenSizeOptionTest, RefusesAnythingElse) {
  // Covers missing parts, zero and negative numbers, a capital X, trailing or leading text,
  // fractions, a number too big for an int, and 20000, which is over the limit of 16384.
  for (const char* text : {"", "540", "x960", "540x", "0x960", "540x-1", "-540x960", "540X960", "540x960x2",
                           " 540x960", "540.5x960", "99999999999x1", "20000x20000"}) {
    EXPECT_FALSE(ScreenSizeOption::Parse(text)) << text;
  }
  EXPECT_EQ(ScreenSizeOption::Error("big"),
            "--screen wants WIDTHxHEIGHT in positive whole pixels (at most 16384), such as 540x960; got 'big'");
}

}  // namespace
