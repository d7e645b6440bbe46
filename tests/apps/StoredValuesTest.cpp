/*
 * Runs the real program on profiles that hold damaged or extreme values, and judges it by exit
 * status, log and the profile it leaves. Damaged values go straight into the preferences database
 * through Store; extreme numbers go in through `profile set` and are followed by a scripted
 * autoplay run. The runs of one test share a data folder and a log path, so the loops restore the
 * profile and delete the log before the run they measure.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/platform/SqlitePrefsBackend.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// Whatever a profile holds, every command that reads it runs to its end; the sanitizer build
// turns any overflow into an abort, so a clean exit is the proof.
class StoredValuesTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  testing_support::TempDir files;

  std::string Dir() const { return data.Path().string(); }
  // The backend is local, so it is destroyed before the caller starts the program on the same
  // file. A failed assertion leaves this helper alone; the calling test goes on.
  void Store(const std::string& key, const engine::PrefValue& value) {
    engine::SqlitePrefsBackend store(data / engine::SqlitePrefsBackend::kFileName);
    ASSERT_FALSE(store.Apply({false, {{key, value}}}).has_value());
  }
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
    // EXPECT, because a fatal assertion cannot stand in a function that returns a value.
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out, nullptr, false);
  }
  // The bot clears the stage the profile chooses and the player takes the plain reward.
  testing_support::ProgramResult ClearAndTakeTheReward() {
    const std::string script = (files / "clear.jsonl").string();
    std::ofstream(script) << "{\"tap_widget\": \"Screens/Title/PlayArea\"}\n"
                             "{\"tap_widget\": \"Screens/Result/Group/GetCoin\"}\n";
    return RunSnackroll({"--headless", "--autoplay", "--script", script, "--data-dir", Dir(), "--log", LogPath()});
  }
  std::string LogPath() const { return (files / "run.log").string(); }
  std::string LogText() const { return testing_support::ReadText(LogPath()); }
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Resuming one character after the last hit counts overlapping matches too: "aa" is found twice
  // in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(StoredValuesTest, ADamagedCachedValueIsOneWarningForEveryCommandThatReadsIt) {
  struct Case {
    const char* key;
    engine::PrefValue stored;
  };
  const std::vector<Case> cases = {
      {"HIGH_SCORE_KEY", std::string()},
      {"HIGH_SCORE_KEY", std::string("AAAA")},
      {"HIGH_SCORE_KEY", std::string("!!notbase64")},
      {"HIGH_SCORE_KEY", 7},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::string("abc")},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", -1},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", 5},
      {"TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY", std::string("4611686018427387903")},
  };
  const std::vector<std::vector<std::string>> commands = {
      {"profile", "show"},
      {"profile", "set", "PlayCount", "3"},
      {"ui", "tree"},
      {"--headless", "--frames", "30"},
  };
  for (const Case& sample : cases) {
    for (const auto& command : commands) {
      // Several cases share a key, so the trace adds the index. The subtraction needs sample to be
      // a reference into cases, not a copy.
      SCOPED_TRACE(std::string(sample.key) + " #" + std::to_string(&sample - cases.data()) + " " + command[0] +
                   " " + command[1]);
      // Stored again for each command, because `profile set` writes to the same profile.
      Store(sample.key, sample.stored);
      std::filesystem::remove(LogPath());
      std::vector<std::string> arguments = command;
      arguments.insert(arguments.end(), {"--data-dir", Dir(), "--log", LogPath()});
      const auto run = RunSnackroll(arguments);
      const std::string log = run.err + LogText();
      ASSERT_EQ(run.status, 0) << log;
      EXPECT_EQ(Occurrences(log, "[warning]"), 1u) << log;
      EXPECT_EQ(Occurrences(log, sample.key), 1u) << log;
    }
  }
}

TEST_F(StoredValuesTest, ExtremeStoredNumbersPlayAClearWithoutHangingOrWrapping) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::pair<std::string, long long>> after;
    bool fallsBackToStageOne;
  };
  const std::string intMax = std::to_string(INT_MAX);
  const std::string intMin = std::to_string(INT_MIN);
  // A clear adds one to the stage: -1 becomes 0 and INT_MIN becomes INT_MIN + 1, while values
  // already at INT_MAX must stay there. An empty second list checks no profile value, just the run
  // itself.
  const std::vector<Case> cases = {
      {{{"Stage", "-1"}}, {{"Stage", 0}}, true},
      {{{"Stage", intMin}}, {{"Stage", INT_MIN + 1LL}}, true},
      {{{"Stage", intMax}, {"StageShowBonus", intMin}}, {{"Stage", INT_MAX}}, false},
      // Past stage 3: stage 2's clear opens the first special-skin offer, which waits for the player.
      {{{"Stage", "3"}, {"CountStageBonus", intMin}}, {{"Stage", 4}}, false},
      {{{"Coins", intMax}, {"PlayCount", intMax}}, {{"Coins", INT_MAX}, {"PlayCount", INT_MAX}}, false},
      {{{"Coins", intMin}, {"KeyCount", intMin}, {"GoalValue", "1e30"}}, {}, false},
  };
  for (const Case& sample : cases) {
    SCOPED_TRACE(sample.set.front().first + " " + sample.set.front().second);
    ASSERT_EQ(RunSnackroll({"profile", "reset", "--data-dir", Dir()}).status, 0);
    for (const auto& [name, value] : sample.set) {
      ASSERT_EQ(RunSnackroll({"profile", "set", name, value, "--data-dir", Dir()}).status, 0) << name;
    }
    std::filesystem::remove(LogPath());
    const auto run = ClearAndTakeTheReward();
    const std::string log = LogText();
    ASSERT_EQ(run.status, 0) << run.err << log;
    // The undefined-behaviour sanitizer can report and carry on with status 0, so its message is
    // looked for as well.
    EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    EXPECT_NE(log.find("Script line 2: tap"), std::string::npos) << "the reward was taken: " << log;
    EXPECT_EQ(Occurrences(log, "playing stage 1's"), sample.fallsBackToStageOne ? 1u : 0u) << log;
    const nlohmann::json profile = Profile();
    for (const auto& [name, value] : sample.after) EXPECT_EQ(profile[name], value) << name;
  }
}

}  // namespace
