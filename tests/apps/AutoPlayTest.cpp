#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
