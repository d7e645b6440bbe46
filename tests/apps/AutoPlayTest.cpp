#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

class AutoPlayTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  testing_support::TempDir logs;

  testing_support::ProgramResult AutoPlay(std::vector<std::string> extra) {
    std::vector<std::string> arguments = {"--headless", "--autoplay", "--data-dir", data.Path().string(),
                                          "--log", (logs / "run.log").string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunSnackroll(arguments);
  }
  std::string Log() {
    std::ifstream file(logs / "run.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", data.Path().string()});
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out);
  }
};

TEST_F(AutoPlayTest, ClearsTheFirstStagePrintsOneLineAndSavesTheProfile) {
  const auto run = AutoPlay({"--stage", "1", "--seconds", "60"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json line = nlohmann::json::parse(run.out);
  EXPECT_EQ(line["stage"], 1);
  EXPECT_EQ(line["clear"], true);
  EXPECT_EQ(line["cause"], "goal");
  EXPECT_GT(line["food"].get<int>(), 0);
  EXPECT_GT(line["xTime"].get<double>(), 1.0);
  EXPECT_LT(line["seconds"].get<double>(), 60.0);
  EXPECT_EQ(Profile()["Stage"], 2) << "the clear advanced the profile and the quit saved it";
}

// The clear's result screen asks for an interstitial: the bot waits it out, and the game stands
// still under it for its whole length.
TEST_F(AutoPlayTest, TheResultScreensAdvertPausesTheGameForItsLength) {
  const auto run = AutoPlay({"--stage", "1", "--seconds", "60", "--ads", "success"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = Log();
  const std::string shown = "Interstitial shown: the game pauses at game time ";
  const std::string closed = "Interstitial closed after 5.00 s: the game resumes at game time ";
  const std::size_t shownAt = log.find(shown);
  const std::size_t closedAt = log.find(closed, shownAt);
  ASSERT_NE(shownAt, std::string::npos) << log;
  ASSERT_NE(closedAt, std::string::npos) << log;
  const auto gameTimeAfter = [&](std::size_t at) { return std::stod(log.substr(at)); };
  EXPECT_EQ(gameTimeAfter(shownAt + shown.size()), gameTimeAfter(closedAt + closed.size()));
  EXPECT_EQ(nlohmann::json::parse(run.out)["clear"], true);
}

TEST_F(AutoPlayTest, TimeCapEndsAnUnfinishedRunWithItsStateSoFar) {
  const auto run = AutoPlay({"--stage", "2", "--seconds", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json line = nlohmann::json::parse(run.out);
  EXPECT_EQ(line["clear"], false);
  EXPECT_EQ(line["cause"], "time");
  EXPECT_EQ(Profile()["Stage"], 1);
}

TEST_F(AutoPlayTest, StageWithoutAResourceIsRefused) {
  const auto run = AutoPlay({"--stage", "47"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--stage 47: there is no stage 47"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
