/*
 * Checks the layout of the simulated advert's heading on three screen sizes and for both advert
 * kinds. Each round opens an advert, draws one frame, turns the recorded GUI commands into quads
 * and compares the heading's rectangles with the screen and the close button. It then waits the
 * advert out, since the next round can open only after this one has closed.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "OstFixture.h"
#include "engine/ui/GuiQuads.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace {

using game::SimulatedAdOverlay;

class AdvertHeadingTest : public testing_support::OstFixture {};

// The heading's glyph runs as the UI pass draws them, in screen pixels from the bottom left.
std::vector<engine::UIRect> HeadingRuns() {
  engine::UIDrawList list;
  engine::GuiQuads::Build(engine::ImmediateGui::Commands(), list);
  std::vector<engine::UIRect> runs;
  for (const engine::UIQuad& quad : list.Quads()) {
    if (quad.kind != engine::UIQuadKind::Glyphs || (!quad.text.starts_with("Advert") && !quad.text.starts_with("("))) {
      continue;
    }
    // Corners 0 and 2 are taken as a diagonal; min and max give a positive size whichever way the
    // quad is wound.
    const glm::vec2 low = glm::min(quad.corners[0], quad.corners[2]), high = glm::max(quad.corners[0], quad.corners[2]);
    runs.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
  }
  return runs;
}

TEST_F(AdvertHeadingTest, TheHeadingStaysOnScreenAndClearOfTheCloseButton) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(320, 480), glm::ivec2(1080, 2340)}) {
    for (const auto kind : {SimulatedAdOverlay::Kind::RewardedVideo, SimulatedAdOverlay::Kind::Interstitial}) {
      SCOPED_TRACE(fmt::format("{}x{} {}", size.x, size.y, kind == SimulatedAdOverlay::Kind::RewardedVideo ? "video" : "interstitial"));
      engine::Screen::SetSize(size.x, size.y);
      // One advert at a time: the last case's must have closed for this one to show.
      ASSERT_TRUE(SimulatedAdOverlay::Instance().Open(kind, [](bool) {}));
      AdvanceFrames(1);
      const engine::GuiRect close = SimulatedAdOverlay::CloseButtonRect();
      // GUI rectangles count y from the top and quads from the bottom. On a 960 high screen, a
      // button at y 10 with height 40 has its lower edge at 960 - 10 - 40 = 910.
      const engine::UIRect closeFromBottom{close.x, static_cast<float>(size.y) - close.y - close.height, close.width,
                                           close.height};
      const std::vector<engine::UIRect> runs = HeadingRuns();
      EXPECT_EQ(runs.size(), kind == SimulatedAdOverlay::Kind::RewardedVideo ? 2u : 1u);
      for (const engine::UIRect& run : runs) {
        EXPECT_GE(run.x, 0.0f);
        EXPECT_LE(run.Right(), static_cast<float>(size.x));
        EXPECT_GE(run.y, 0.0f);
        EXPECT_LE(run.Top(), static_cast<float>(size.y));
        const engine::UIRect overlap = run.Intersect(closeFromBottom);
        EXPECT_TRUE(overlap.width == 0.0f || overlap.height == 0.0f) << "under the close button";
      }
      Advance(game::AdSimulation::AdvertSeconds() + 0.1);
    }
  }
}

}  // namespace
