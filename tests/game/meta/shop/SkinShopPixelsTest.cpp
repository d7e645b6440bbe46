#include <gtest/gtest.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "../ScreensFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/ui/UISystem.h"
#include "meta/shop/SkinManager.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace game {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// How far apart two screenshots are inside a rectangle (screen pixels from the bottom left):
// the mean difference over the colour channels, 0 to 1.
float MeanDifference(const engine::Image& a, const engine::Image& b, const engine::UIRect& rect) {
  double total = 0.0;
  int count = 0;
  for (int y = kHeight - static_cast<int>(rect.Top()); y < kHeight - static_cast<int>(rect.y); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Right()); ++x) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
      count += 3;
    }
  }
  return count > 0 ? static_cast<float>(total / count) : 0.0f;
}

// The share of pixels inside a rectangle whose colour stands out from the rectangle's typical one:
// a model drawn over a plain slot, where an empty slot is all one cream.
float StandingOut(const engine::Image& image, const engine::UIRect& rect) {
  std::vector<engine::Color> pixels;
  for (int y = kHeight - static_cast<int>(rect.Top()); y < kHeight - static_cast<int>(rect.y); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.Right()); ++x) pixels.push_back(image.At(x, y));
  }
  if (pixels.empty()) return 0.0f;
  const auto brightness = [](const engine::Color& c) { return c.r + c.g + c.b; };
  std::vector<engine::Color> sorted = pixels;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end(),
                   [&](const engine::Color& a, const engine::Color& b) { return brightness(a) < brightness(b); });
  const engine::Color typical = sorted[sorted.size() / 2];
  const auto apart = [&](const engine::Color& c) {
    return std::abs(c.r - typical.r) + std::abs(c.g - typical.g) + std::abs(c.b - typical.b) > 0.3f;
  };
  return static_cast<float>(std::count_if(pixels.begin(), pixels.end(), apart)) / static_cast<float>(pixels.size());
}

// The middle of a rectangle, a fraction of its size in from every side.
engine::UIRect Inside(const engine::UIRect& rect, float fraction) {
  return {rect.x + rect.width * fraction, rect.y + rect.height * fraction, rect.width * (1.0f - 2.0f * fraction),
          rect.height * (1.0f - 2.0f * fraction)};
}

// The shop as a player sees it at 540 x 960 once it has slid in, from two profiles that differ
// only in whether the clown (skin 3) is unlocked and worn.
class SkinShopPixelsTest : public ScreensFixture {
 protected:
  engine::UIRect RectOf(const std::string& path) {
    engine::UISystem::Get().BuildDrawList();
    return engine::UISystem::ScreenRectOf(*On<engine::UIWidget>(path)).value_or(engine::UIRect{});
  }
  engine::Image ShopShot(const std::string& name, bool clownWorn) {
    const std::string profile = (data_ / name).string();
    if (clownWorn) {
      EXPECT_EQ(testing_support::RunSnackroll({"prefs", "set", "KEY_CHARA_SKIN_3_UNLOCKED", "1", "--data-dir", profile}).status, 0);
      EXPECT_EQ(testing_support::RunSnackroll({"prefs", "set", "KEY_CHARA_SKIN_IDX", "3", "--data-dir", profile}).status, 0);
    }
    const auto script = data_ / "open.jsonl";
    std::ofstream(script) << R"({"t": 0.2, "tap_widget": "Screens/Title/SkinButton"})" << '\n';
    const auto shot = data_ / (name + ".png");
    const auto result = testing_support::RunSnackroll(
        {"--offscreen", "--screen", fmt::format("{}x{}", kWidth, kHeight), "--data-dir", profile, "--ads", "nofill",
         "--script", script.string(), "--seconds", "1.2", "--screenshot", shot.string()});
    EXPECT_EQ(result.status, 0) << result.err;
    return engine::PngFile::Read(shot.string());
  }

  testing_support::TempDir data_;
};

TEST_F(SkinShopPixelsTest, AnUnlockedSlotShowsItsModelAndThePreviewTheWornSkin) {
  engine::Screen::SetSize(kWidth, kHeight);
  OpenScreens();
  // Taps here would aim at the 640 x 1136 fixture's positions; the rectangles need only the open shop.
  On<SkinManager>("SkinShop")->ShowSkin(true);
  Advance(0.6);
  const engine::UIRect clownSlot = RectOf("SkinShop/Panel/Grid/Pages/Page0/Skin3");
  const engine::UIRect lockedSlot = RectOf("SkinShop/Panel/Grid/Pages/Page0/Skin4");
  const engine::UIRect stage = RectOf("SkinShop/Panel/Stage");
  // The turntable stands on the stage's shadow and rises well above it.
  const engine::UIRect preview{stage.x, stage.y, stage.width, stage.height * 4.0f};

  const engine::Image fresh = ShopShot("fresh", false);
  const engine::Image clown = ShopShot("clown", true);
  ASSERT_FALSE(fresh.Empty());
  ASSERT_FALSE(clown.Empty());
  EXPECT_GT(MeanDifference(fresh, clown, clownSlot), 0.1f) << "the clown's slot still shows its lock";
  EXPECT_GT(StandingOut(clown, Inside(clownSlot, 0.15f)), 0.1f) << "the clown's slot is empty";
  EXPECT_LT(MeanDifference(fresh, clown, lockedSlot), 0.01f) << "a locked slot changed";
  EXPECT_GT(MeanDifference(fresh, clown, preview), 0.05f) << "the preview still shows the bear";
}

}  // namespace
}  // namespace game
