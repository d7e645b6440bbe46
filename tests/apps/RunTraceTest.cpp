/*
 * Plays two seconds of stage 1 with a scripted drag, then reads the trace file back as one JSON
 * object per line. The line count and the frame numbers show that no frame is missing, and the
 * first and last lines show where the drag took the ball.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// One line for every frame of the run, from the tap that starts it, with the ball's place in the
// world and on the screen agreeing: dragged right of the centre line, it is right of the middle.
TEST(RunTraceTest, OneLinePerFramePlayedWithTheBallInTheWorldAndOnTheScreen) {
  testing_support::TempDir files;
  // The stream below is a temporary that closes at the end of its statement, so the script is
  // complete on disk before the program starts.
  const std::string script = (files / "drag.jsonl").string();
  std::ofstream(script) << R"({"t": 1.0, "down": [270, 480]}
{"t": 1.5, "move": [330, 480]}
{"t": 1.6, "up": [330, 480]}
)";
  const std::string tracePath = (files / "trace.jsonl").string();
  const auto run = testing_support::RunSnackroll({"--headless", "--stage", "1", "--seconds", "2", "--data-dir",
                                                  (files / "data").string(), "--script", script, "--trace", tracePath});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<nlohmann::json> frames;
  std::ifstream in(tracePath);
  for (std::string line; std::getline(in, line);) frames.push_back(nlohmann::json::parse(line));
  // From the tap at 1 s to the end at 2 s is about 60 frames at 60 a second. Tracing from time 0
  // would give about 120 and break the upper bound.
  ASSERT_GE(frames.size(), 55u) << "the second after the tap at 1 s";
  ASSERT_LE(frames.size(), 62u) << "nothing before the run starts";
  for (std::size_t i = 1; i < frames.size(); ++i) {
    ASSERT_EQ(frames[i]["frame"].get<long>(), frames[i - 1]["frame"].get<long>() + 1);
    ASSERT_GT(frames[i]["t"].get<double>(), frames[i - 1]["t"].get<double>());
  }
  const nlohmann::json& first = frames.front();
  EXPECT_EQ(first["state"], "Playing");
  EXPECT_NEAR(first["t"].get<double>(), 1.0, 0.02);
  EXPECT_NEAR(first["size"].get<double>(), 2.5, 0.05);
  // The first line is the tap's own frame, half a second before the first move, so the ball is
  // still on the centre line.
  EXPECT_NEAR(first["pos"][0].get<double>(), 0.0, 1e-3);
  EXPECT_NEAR(first["screen"][0].get<double>(), 270.0, 1.0) << "the centre line is the middle of the screen";
  const nlohmann::json& last = frames.back();
  EXPECT_NEAR(last["pos"][0].get<double>(), 2.0, 0.05) << "60 pixels dragged at 2 units per 60 pixels";
  EXPECT_GT(last["pos"][2].get<double>(), first["pos"][2].get<double>() + 10.0) << "it ran forward";
  EXPECT_GT(last["screen"][0].get<double>(), 290.0);
  EXPECT_GT(last["screen"][1].get<double>(), 100.0);
  EXPECT_LT(last["screen"][1].get<double>(), 960.0);
}

}  // namespace
