#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <queue>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "support/OffscreenRender.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The starting skin's brown fur, lit or in shade; the floor, the towers, the blocks and the
// interface are all far paler or more saturated.
bool LooksLikeTheBear(const engine::Color& c) {
  return c.r > 0.3f && c.r < 0.8f && c.g > 0.15f && c.g < 0.5f && c.b < 0.32f && c.r - c.g > 0.12f &&
         c.g - c.b > 0.05f;
}

// The centre x of the largest patch of the bear's colour, found in the picture's pixels: the
// character is the biggest brown thing on the screen, the food beside it much smaller.
float BearCentreX(const engine::Image& image) {
  std::vector<int> seen(static_cast<std::size_t>(image.width * image.height), 0);
  float bestCentre = -1.0f;
  int bestSize = 0;
  for (int start = 0; start < image.width * image.height; ++start) {
    if (seen[start] || !LooksLikeTheBear(image.At(start % image.width, start / image.width))) continue;
    std::queue<int> open;
    open.push(start);
    seen[start] = 1;
    int size = 0;
    long sumX = 0;
    while (!open.empty()) {
      const int at = open.front();
      open.pop();
      const int x = at % image.width;
      const int y = at / image.width;
      ++size;
      sumX += x;
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
        const int next = ny * image.width + nx;
        if (seen[next] || !LooksLikeTheBear(image.At(nx, ny))) continue;
        seen[next] = 1;
        open.push(next);
      }
    }
    if (size > bestSize) {
      bestSize = size;
      bestCentre = static_cast<float>(sumX) / static_cast<float>(size);
    }
  }
  EXPECT_GT(bestSize, 80) << "the bear is on the screen";
  return bestCentre;
}

// The ball's world x in the trace line of the frame at game time t.
float TracedX(const std::string& tracePath, double t) {
  std::ifstream in(tracePath);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json frame = nlohmann::json::parse(line);
    if (frame["t"].get<double>() >= t - 1e-3) return frame["pos"][0].get<float>();
  }
  ADD_FAILURE() << "no trace line at t " << t;
  return 0.0f;
}

// A player's drag after the start, looked at through the screenshots the game itself takes: the
// ball must go the way the finger went, in the world and on the screen.
TEST(SteeringOnScreenTest, DraggingRightThenLeftMovesTheBallRightThenLeftOnTheScreen) {
  if (!testing_support::OffscreenRender::Available()) GTEST_SKIP() << testing_support::OffscreenRender::Reason();
  testing_support::TempDir files;
  const std::string script = (files / "drag.jsonl").string();
  // Tap to start, drag 60 pixels right (2 units), look; drag 120 pixels left, look.
  std::ofstream(script) << R"({"t": 1.0, "down": [135, 240]}
{"t": 1.05, "move": [165, 240]}
{"t": 1.1, "move": [195, 240]}
{"t": 1.55, "move": [135, 240]}
{"t": 1.6, "move": [75, 240]}
{"t": 2.05, "up": [75, 240]}
)";
  const std::string trace = (files / "trace.jsonl").string();
  const auto run = RunSnackroll({"--offscreen", "--screen", "270x480", "--stage", "1", "--seconds", "2.1",
                                 "--data-dir", (files / "data").string(), "--log", (files / "run.log").string(),
                                 "--script", script, "--trace", trace, "--screenshot-every", "0.5",
                                 (files / "shots").string()});
  ASSERT_EQ(run.status, 0) << run.err;

  EXPECT_GT(TracedX(trace, 1.5), 1.5f) << "dragged right, the ball is right of the course's centre line";
  EXPECT_LT(TracedX(trace, 2.0), -1.5f) << "dragged left past the start, it is left of it";

  const engine::Image afterRight = engine::PngFile::Read((files / "shots" / "frame_0003.png").string());  // t 1.5
  const engine::Image afterLeft = engine::PngFile::Read((files / "shots" / "frame_0004.png").string());   // t 2.0
  ASSERT_EQ(afterRight.width, kWidth);
  ASSERT_EQ(afterLeft.height, kHeight);
  // The rig never moves sideways, so the centre line of the course is the middle of the screen.
  const float middle = kWidth / 2.0f;
  const float right = BearCentreX(afterRight);
  const float left = BearCentreX(afterLeft);
  EXPECT_GT(right, middle + 10.0f);
  EXPECT_LT(left, middle - 10.0f);
  EXPECT_GT(right - left, 30.0f);
}

}  // namespace
