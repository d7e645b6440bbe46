/*
 * Plays whole sessions through the built program with scripted taps and focus changes, then checks
 * what they left behind. The evidence comes from the outcome JSON on stdout, the run log, the host
 * call log in the data folder, and the profile as a second process reads it. Each test writes its
 * script first, runs the program to its end and only then reads these files.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// The whole loop as a player meets it, through the built program: title, run, result, reward,
// and the next title.
class ScriptedSessionTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  testing_support::TempDir files;

  // There is one fixed file name, so a second call in the same test replaces the first script. The
  // temporary stream closes within its statement, which puts the text on disk before the path is
  // used.
  std::string WriteScript(const std::string& text) {
    const std::string path = (files / "session.jsonl").string();
    std::ofstream(path) << text;
    return path;
  }
  std::string LogText() const { return testing_support::ReadText(files / "run.log"); }
  // Reads the stored profile through a new process on the same data folder, so a reward that was
  // only held in memory would not show.
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", data.Path().string()});
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out);
  }
};

TEST_F(ScriptedSessionTest, AFreshPlayerClearsTheFirstStageAndTakesTheSingleReward) {
  // Each line waits for its widget: the play area, the plain reward once the result shows it, and
  // the next title's strip, which appears only after the reward reloaded the game.
  const std::string script = WriteScript(
      "{\"tap_widget\": \"Screens/Title/PlayArea\"}\n"
      "{\"tap_widget\": \"Screens/Result/Group/GetCoin\"}\n"
      "{\"tap_widget\": \"Screens/Title/Stages/Slot1\"}\n");
  const auto run = RunSnackroll({"--headless", "--autoplay", "--script", script, "--data-dir", data.Path().string(),
                                 "--log", (files / "run.log").string()});
  ASSERT_EQ(run.status, 0) << run.err << LogText();
  const nlohmann::json outcome = nlohmann::json::parse(run.out);
  ASSERT_EQ(outcome["clear"], true) << run.out;
  const int gems = outcome["gems"].get<int>();
  const float multiplier = outcome["xTime"].get<float>();
  EXPECT_GT(gems, 0) << "the bot collects gems on the first stage";

  // nearbyint in its default mode rounds halves to the even number: 5 gems times 2.5 is 12.5 and
  // gives 12, where std::round would give 13. The product is taken in double, so it is not rounded
  // to float first.
  const int expected = static_cast<int>(std::nearbyint(static_cast<double>(multiplier) * gems));
  const nlohmann::json profile = Profile();
  EXPECT_EQ(profile["Coins"], expected) << "gems " << gems << " times " << multiplier;
  EXPECT_EQ(profile["Stage"], 2);
  EXPECT_EQ(profile["PlayCount"], 1);
  const std::string log = LogText();
  // A widget that never showed would leave a script error in the log, so its absence means the
  // taps found their targets.
  EXPECT_EQ(log.find("[error] Script line"), std::string::npos) << log;
  EXPECT_NE(log.find("# STAGE NAME: stage_2"), std::string::npos) << "the reward reloaded the game on stage 2";
}

// Leaving the game plans the return reminders once, as host calls a tester can read; coming back
// and leaving again plans nothing more.
TEST_F(ScriptedSessionTest, LosingFocusPlansTheRemindersOnceInTheHostCallLog) {
  const std::string script = WriteScript(
      "{\"t\": 1.0, \"focus\": false}\n"
      "{\"focus\": true}\n"
      "{\"t\": 1.5, \"focus\": false}\n");
  const auto run = RunSnackroll(
      {"--headless", "--script", script, "--data-dir", data.Path().string(), "--log", (files / "run.log").string()});
  ASSERT_EQ(run.status, 0) << run.err << LogText();
  std::vector<nlohmann::json> reminders;
  // If the file is missing the loop reads nothing, and the count of seven below fails.
  std::ifstream calls(data / "host_calls.jsonl");
  for (std::string line; std::getline(calls, line);) {
    const nlohmann::json call = nlohmann::json::parse(line);
    if (call["method"] == "SendLocalNotification") reminders.push_back(call["args"]);
  }
  // This has to stop the test on a wrong count, because the loop below uses the same index for
  // clocks, which has seven entries.
  ASSERT_EQ(reminders.size(), 7u) << LogText();
  // The reminders are compared in the order they were sent. The empty first entry marks one whose
  // time of day is not checked.
  const std::vector<std::string> clocks = {"", "12:15:00", "12:15:00", "12:15:00", "18:15:00", "18:15:00", "18:15:00"};
  for (std::size_t i = 0; i < reminders.size(); ++i) {
    EXPECT_EQ(reminders[i][0], "Snack Roll");
    EXPECT_FALSE(reminders[i][1].get<std::string>().empty());
    const std::string time = reminders[i][2];
    if (!clocks[i].empty()) {
      // Position 11 skips a ten-character date and its separator, leaving the clock time.
      EXPECT_EQ(time.substr(11), clocks[i]) << i;
    }
  }
  const std::string log = LogText();
  // Both results must be logged: the count of seven alone would also hold if the second loss of
  // focus had never arrived.
  EXPECT_NE(log.find("AddCommonLocalNotifications True"), std::string::npos) << log;
  EXPECT_NE(log.find("AddCommonLocalNotifications False"), std::string::npos) << log;
}

TEST_F(ScriptedSessionTest, TheSettingsReviewLinkOpensTheStorePageThroughTheHost) {
  // The settings ask for an interstitial, which takes the taps for its 5 s.
  const std::string script = WriteScript(
      "{\"t\": 0.5, \"tap_widget\": \"Screens/Title/SettingButton\"}\n"
      "{\"t\": 6.5, \"tap_widget\": \"Screens/Title/SettingPanel/Frame/Links/Review\"}\n");
  const auto run = RunSnackroll({"--headless", "--script", script, "--data-dir", data.Path().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<nlohmann::json> opened;
  std::istringstream calls(testing_support::ReadText(data / "host_calls.jsonl"));
  for (std::string line; std::getline(calls, line);) {
    const nlohmann::json call = nlohmann::json::parse(line);
    // The whole call is kept, not just its arguments, because the host is checked too.
    if (call["method"] == "openURL") opened.push_back(call);
  }
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["host"], "Activity");
  EXPECT_EQ(opened[0]["args"], nlohmann::json::array({"market://details?id=com.tumbly.snackroll"}));
}

}  // namespace
