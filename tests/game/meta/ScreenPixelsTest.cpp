#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/ui/UISystem.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace game {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kShotSeconds = 0.5;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const engine::Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

bool IsCoinGold(const engine::Color& c) { return c.r > 0.75f && c.g > 0.45f && c.g < 0.9f && c.b < 0.35f; }

bool IsCardCream(const engine::Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; }

// The pixels of a screenshot inside a widget's rectangle (screen pixels from the bottom left).
std::vector<engine::Color> PixelsIn(const engine::Image& image, const engine::UIRect& rect) {
  std::vector<engine::Color> pixels;
  const int left = std::max(0, static_cast<int>(std::ceil(rect.x)));
  const int right = std::min(image.width, static_cast<int>(std::floor(rect.Right())));
  const int top = std::max(0, image.height - static_cast<int>(std::floor(rect.Top())));
  const int bottom = std::min(image.height, image.height - static_cast<int>(std::ceil(rect.y)));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels.push_back(image.At(x, y));
  }
  return pixels;
}

// Light text on whatever is behind it: the brightest pixel (the ink) against the median (the
// ground, which covers most of a label's box), as a contrast ratio.
float InkContrast(const std::vector<engine::Color>& pixels) {
  std::vector<float> luminances;
  for (const engine::Color& pixel : pixels) luminances.push_back(Luminance(pixel));
  if (luminances.empty()) return 0.0f;
  std::nth_element(luminances.begin(), luminances.begin() + luminances.size() / 2, luminances.end());
  const float ground = luminances[luminances.size() / 2];
  const float ink = *std::max_element(luminances.begin(), luminances.end());
  return (ink + 0.05f) / (ground + 0.05f);
}

template <typename Test>
int CountOf(const std::vector<engine::Color>& pixels, Test test) {
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), test));
}

// The game as a player sees it at 540 x 960: the bot clears stage 1 and takes the reward, with a
// frame every half second. The widgets' rectangles come from the same screens laid out here.
class ScreenPixelsTest : public ScreensFixture {
 protected:
  engine::UIRect RectOf(const std::string& path) {
    engine::UISystem::Get().BuildDrawList();
    return engine::UISystem::ScreenRectOf(*On<engine::UIWidget>(path)).value_or(engine::UIRect{});
  }
  engine::Image Frame(double seconds) const {
    return engine::PngFile::Read((frames_ / fmt::format("frame_{:04d}.png", std::lround(seconds / kShotSeconds))).string());
  }
  std::vector<engine::Image> AllFrames() const {
    std::vector<engine::Image> all;
    for (int index = 1;; ++index) {
      const auto path = frames_ / fmt::format("frame_{:04d}.png", index);
      if (!std::filesystem::exists(path)) return all;
      all.push_back(engine::PngFile::Read(path.string()));
    }
  }
  void PlayTheRun() {
    const auto script = data_ / "collect.jsonl";
    std::ofstream(script) << R"({"tap_widget": "Screens/Result/Group/GetCoin"})" << '\n';
    const auto result = testing_support::RunSnackroll(
        {"--offscreen", "--screen", fmt::format("{}x{}", kWidth, kHeight), "--data-dir", (data_ / "profile").string(),
         "--autoplay", "--ads", "nofill", "--script", script.string(), "--screenshot-every", std::to_string(kShotSeconds),
         frames_.string()});
    ASSERT_EQ(result.status, 0) << result.err;
  }

  testing_support::TempDir data_;
  std::filesystem::path frames_ = data_ / "frames";
};

TEST_F(ScreenPixelsTest, LabelsReadOnTheCourseAndRewardCoinsFlyInFrontOfTheCard) {
  engine::Screen::SetSize(kWidth, kHeight);
  OpenScreens();
  const engine::UIRect wallet = RectOf("CoinWallet/CoinDisplay/CoinText");
  Run()->GameStart();
  const engine::UIRect gems = RectOf("Run/GemCounter/Count");
  Run()->End(true, 0.0f);
  Advance(1.6);
  const engine::UIRect card = RectOf("Result/Group/Score");
  PlayTheRun();
  if (HasFatalFailure()) return;

  EXPECT_GE(InkContrast(PixelsIn(Frame(0.5), wallet)), 3.0f) << "the coin count on the title";
  EXPECT_GE(InkContrast(PixelsIn(Frame(4.0), gems)), 3.0f) << "the gem count in the run";
  // After the landing the goal's plates fill the middle of the screen, their multipliers on them.
  const engine::UIRect plates{140.0f, 330.0f, 260.0f, 300.0f};
  EXPECT_GE(InkContrast(PixelsIn(Frame(12.0), plates)), 3.0f) << "the plates' multipliers";

  // The card's own gold (its coin and total) stays put; coins flying in front of it add theirs.
  int fewest = -1, most = -1;
  for (const engine::Image& frame : AllFrames()) {
    const std::vector<engine::Color> pixels = PixelsIn(frame, card);
    if (CountOf(pixels, IsCardCream) * 2 < static_cast<int>(pixels.size())) continue;
    const int gold = CountOf(pixels, IsCoinGold);
    fewest = fewest < 0 ? gold : std::min(fewest, gold);
    most = std::max(most, gold);
  }
  ASSERT_GE(fewest, 0) << "no frame shows the score card";
  EXPECT_GT(most - fewest, 1000) << "no coin crossed the score card in front of it";
}

}  // namespace
}  // namespace game
