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
  std::string Log() { return testing_support::ReadText(logs / "run.log"); }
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

// Stage 6 of a new profile is a bonus stage: its offer covers the title until a video pays, and
// "No thanks" (after a failed video) moves on to a jump stage, which the bot then plays.
TEST_F(AutoPlayTest, AnswersTheBonusOfferAndPlaysTheRunThatFollows) {
  const struct {
    const char* ads;
    int stage;
    int stageAfter;
  } cases[] = {{"success", 101, 6}, {"fail", 41, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ads);
    ASSERT_EQ(RunSnackroll({"profile", "reset", "--data-dir", data.Path().string()}).status, 0);
    ASSERT_EQ(RunSnackroll({"profile", "set", "Stage", "6", "--data-dir", data.Path().string()}).status, 0);
    const auto run = AutoPlay({"--ads", c.ads, "--seconds", "90"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    EXPECT_EQ(line["stage"], c.stage);
    EXPECT_EQ(line["clear"], true);
    const nlohmann::json profile = Profile();
    EXPECT_EQ(profile["Stage"], c.stageAfter);
    EXPECT_EQ(profile["CountStageBonus"], 1) << "the bonus stage is behind the player either way";
  }
}

// The ITEM upgrade lengthens what a picked-up item does: stage 3 holds one magnet, which works
// for the upgraded time and half a second more.
TEST_F(AutoPlayTest, PickedUpItemsLastAsLongAsTheItemUpgradeSays) {
  for (const double itemTime : {4.0, 6.25}) {
    SCOPED_TRACE(itemTime);
    ASSERT_EQ(RunSnackroll({"profile", "set", "ItemTime", std::to_string(itemTime), "--data-dir", data.Path().string()}).status, 0);
    const auto run = AutoPlay({"--stage", "3", "--seconds", "60"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    EXPECT_EQ(line["items"], 1);
    EXPECT_NEAR(line["itemSeconds"].get<double>(), itemTime + 0.5, 0.05);
  }
}

// Between runs the bot takes the single reward or retries, so every clear moves the profile on.
TEST_F(AutoPlayTest, PlaysSeveralRunsInOneProcessWithOneLineEach) {
  const auto run = AutoPlay({"--runs", "3", "--seconds", "240"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string text;
  int played = 0;
  int clears = 0;
  while (std::getline(lines, text)) {
    const nlohmann::json line = nlohmann::json::parse(text);
    EXPECT_EQ(line["stage"], 1 + clears) << text;
    clears += line["clear"].get<bool>() ? 1 : 0;
    ++played;
  }
  EXPECT_EQ(played, 3);
  EXPECT_GT(clears, 0);
  EXPECT_EQ(Profile()["Stage"], 1 + clears);
}

// A long session from a new profile meets the first special-skin offer (after stage 2) and, once
// three keys are picked up, the chest room; the bot declines the one and empties its keys in the
// other, and the profile shows both.
TEST_F(AutoPlayTest, ALongSessionGoesThroughTheOfferAndTheChestRoom) {
  const auto run = AutoPlay({"--runs", "12", "--seconds", "1200"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string text;
  int played = 0;
  int keys = 0;
  while (std::getline(lines, text)) {
    keys += nlohmann::json::parse(text)["keys"].get<int>();
    ++played;
  }
  EXPECT_EQ(played, 12);
  EXPECT_GE(keys, 3);
  const std::string log = Log();
  EXPECT_NE(log.find("AutoPlayer: declined special skin"), std::string::npos) << log;
  EXPECT_NE(log.find("AutoPlayer: chest room: 3 chests opened, won"), std::string::npos) << log;
  const nlohmann::json profile = Profile();
  EXPECT_EQ(profile["IsFirstTimeOpenChestRoom"], 0);
  EXPECT_LT(profile["KeyCount"].get<int>(), 3);
}

TEST_F(AutoPlayTest, StageWithoutAResourceIsRefused) {
  const auto run = AutoPlay({"--stage", "47"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--stage 47: there is no stage 47"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
