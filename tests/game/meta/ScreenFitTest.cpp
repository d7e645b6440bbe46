/*
 * Lays out the screens and checks by geometry that texts stay inside their plates and buttons,
 * that neighbours do not touch into each other, and that the result's shade covers the whole
 * screen. RectOf turns a widget path into a pixel rectangle, and ExpectInside and ExpectApart
 * compare two of them, printing both on failure. Tests that try several cases destroy the screens
 * after each one, so the next EndRun opens new ones.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "profile/UserData.h"

namespace game {
namespace {

std::string Describe(const engine::UIRect& rect) {
  return fmt::format("({}, {}, {} x {})", rect.x, rect.y, rect.width, rect.height);
}

// Exact, with no allowance for rounding: a shared edge is inside, and the smallest step past it is
// not.
bool Inside(const engine::UIRect& inner, const engine::UIRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Top() <= outer.Top();
}

// Rectangles that only share an edge count as apart, since their overlap has no width or no
// height.
bool Apart(const engine::UIRect& a, const engine::UIRect& b) {
  const engine::UIRect overlap = a.Intersect(b);
  return overlap.width == 0.0f || overlap.height == 0.0f;
}

// Widget rectangles in screen pixels as a frame lays them out, the ones `ui tree` prints.
class ScreenFitTest : public ScreensFixture {
 protected:
  engine::UIRect RectOf(const std::string& path) {
    // Building the draw list first makes the rectangles match the current state of the screens,
    // even if something changed since the last frame.
    engine::UISystem::Get().BuildDrawList();
    const auto* widget = On<engine::UIWidget>(path);
    EXPECT_NE(widget, nullptr) << path;
    // The failure is already recorded, so an empty rectangle lets the test go on without reading
    // through null.
    if (widget == nullptr) return {};
    EXPECT_TRUE(widget->Visible()) << path;
    return engine::UISystem::ScreenRectOf(*widget).value_or(engine::UIRect{});
  }
  void ExpectInside(const std::string& inner, const std::string& outer) {
    const engine::UIRect in = RectOf(inner), out = RectOf(outer);
    EXPECT_TRUE(Inside(in, out)) << inner << " " << Describe(in) << " leaves " << outer << " " << Describe(out);
  }
  void ExpectApart(const std::string& a, const std::string& b) {
    const engine::UIRect first = RectOf(a), second = RectOf(b);
    EXPECT_TRUE(Apart(first, second)) << a << " " << Describe(first) << " runs into " << b << " " << Describe(second);
  }
  void EndRun(bool isClear) {
    OpenScreens();
    Run()->GameStart();
    Run()->Set_coin(1000);  // the widest rewards: +2400 and +7200
    Run()->SetxTime(2.4f);
    Run()->End(isClear, 0.0f);
  }
};

// Stage 2 follows the full result; from stage 5 on the banner first waits for the special-skin
// bar, higher up, and moves down when it gives way to the reward.
TEST_F(ScreenFitTest, TheClearBannerAndTheRewardsKeepTheirTextInside) {
  struct Moment {
    int stageAfterClear;
    double seconds;
  };
  for (const Moment moment : {Moment{2, 1.6}, Moment{5, 1.0}, Moment{5, 2.9}}) {
    SCOPED_TRACE(fmt::format("stage {} at {} s", moment.stageAfterClear, moment.seconds));
    // The clear itself moves the stage on by one, so a moment with stage 5 plays stage 4.
    UserData::SetStage(moment.stageAfterClear - 1);
    UserData::SetStageShowBonus(10);
    EndRun(true);
    Advance(moment.seconds);
    ExpectInside("Result/Banner/Text", "Result/Banner/Plate");
    ExpectInside("Result/Heading/Clear", "Result/Heading/Ribbon");
    ExpectApart("Result/Heading/Ribbon", "Result/CoinWallet/CoinDisplay/CoinText/Backing");
    ExpectApart("Result/Heading/Ribbon", "Result/Banner/Plate");
    // At 1.0 s the banner is still in its first place and the rewards are not measured; at 1.6 s
    // and 2.9 s they are.
    if (moment.seconds > 1.5) {
      for (const char* part : {"Video", "Icon", "Text", "Times"}) {
        ExpectInside(std::string("Result/Group/GetCoinX3/") + part, "Result/Group/GetCoinX3");
      }
      ExpectInside("Result/Group/GetCoin/Text", "Result/Group/GetCoin");
      ExpectInside("Result/Group/Score/Total/Text", "Result/Group/Score");
    }
    engine::DestroyImmediate(screens);
  }
}

TEST_F(ScreenFitTest, TheSkipButtonHoldsItsIconAndItsWordApart) {
  OpenScreens();
  ExpectInside("Run/SkipButton/Video", "Run/SkipButton");
  ExpectInside("Run/SkipButton/Text", "Run/SkipButton");
  ExpectApart("Run/SkipButton/Video", "Run/SkipButton/Text");
}

TEST_F(ScreenFitTest, TheResultShadeCoversScreensOfEveryShape) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1536, 2048)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    // Set before EndRun opens the screens, so they are laid out for this shape.
    engine::Screen::SetSize(size.x, size.y);
    EndRun(false);
    AdvanceFrames(1);
    const engine::UIRect shade = RectOf("Result/Shade");
    // The screen is the inner rectangle here: the shade may reach past the edges but must not stop
    // short of one. For 540 x 960 it has to span at least 0 to 540 across and 0 to 960 up.
    EXPECT_TRUE(Inside({0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)}, shade)) << Describe(shade);
    engine::DestroyImmediate(screens);
  }
}

}  // namespace
}  // namespace game
