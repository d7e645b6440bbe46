/*
 * Runs the built program on a temporary data folder and judges each run by its exit status, its
 * log and the store, which later runs read back with `prefs dump` and `profile show`. Play is the
 * common run: headless, two seconds, with the log in a file. Around the normal start and quit, the
 * tests cover a damaged store, a folder that is already in use and a start without --headless.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/platform/InstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

class HeadlessRunTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  // The log has a folder of its own, so the tests that look through data find only what belongs to
  // the store.
  testing_support::TempDir logs;

  std::string Dir() const { return data.Path().string(); }
  std::string LogPath() const { return (logs / "run.log").string(); }
  std::string LogText() const { return testing_support::ReadText(LogPath()); }
  testing_support::ProgramResult Play(std::vector<std::string> extra = {}) {
    std::vector<std::string> arguments = {"--headless", "--seconds", "2", "--data-dir", Dir(), "--log", LogPath()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunSnackroll(arguments);
  }
  nlohmann::json Prefs() {
    const auto dumped = RunSnackroll({"prefs", "dump", "--data-dir", Dir()});
    EXPECT_EQ(dumped.status, 0) << dumped.err;
    return nlohmann::json::parse(dumped.out);
  }
  static int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Each search starts after the end of the last match, so matches do not overlap. The part must
    // not be empty, or the search would stay in one place and never end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
  }
};

TEST_F(HeadlessRunTest, PlaysBootsIntoGameAndSavesOnQuit) {
  const auto run = Play();
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = LogText();
  // Exactly one: a second save in the same run fails the test just as a missing one does.
  EXPECT_EQ(CountOf(log, "UserData saved"), 1) << log;
  EXPECT_EQ(CountOf(log, "[error]"), 0) << log;
  EXPECT_EQ(Prefs()["KEY_CHARA_SKIN_0_UNLOCKED"], 1);

  const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(nlohmann::json::parse(show.out)["PlayCount"], 0) << "the saved cached values read back";
}

TEST_F(HeadlessRunTest, FramesLimitTheRunAndProfileChangesSurvive) {
  ASSERT_EQ(RunSnackroll({"profile", "set", "PlayCount", "4", "--data-dir", Dir()}).status, 0);
  const auto run = RunSnackroll({"--headless", "--frames", "3", "--data-dir", Dir(), "--seed", "9"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("UserData saved"), std::string::npos) << "without --log the lines go to stderr";
  EXPECT_EQ(run.out, "") << "standard output is kept for the program's answers";
  const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
  EXPECT_EQ(nlohmann::json::parse(show.out)["PlayCount"], 4);
}

TEST_F(HeadlessRunTest, CorruptStoreIsKeptAsideAndTheGameStillStarts) {
  // The text lies under the store's own file name before the first run, so the program meets it
  // where it expects a database.
  std::ofstream(data / "prefs.sqlite") << "this is not a database, just words that fill a page of text";
  const auto run = Play();
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string log = LogText();
  // The damaged store accounts for one error line. The run must still go on to its normal save.
  EXPECT_EQ(CountOf(log, "[error]"), 1) << log;
  EXPECT_EQ(CountOf(log, "UserData saved"), 1) << log;
  int keptAside = 0;
  // The name after "corrupt-" is not fixed, so the folder is searched by prefix. Finding exactly
  // one shows that the old bytes were kept, and the dump below then reads from a working new
  // store.
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) ++keptAside;
  }
  EXPECT_EQ(keptAside, 1);
  EXPECT_EQ(Prefs()["KEY_CHARA_SKIN_0_UNLOCKED"], 1);
}

TEST_F(HeadlessRunTest, SecondInstanceOnTheSameFolderIsRefused) {
  // The test itself holds the lock until it returns, which makes the program started by Play the
  // second instance.
  engine::InstanceLock first(data.Path());
  ASSERT_TRUE(first.Held());
  const auto second = Play();
  EXPECT_EQ(second.status, 2);
  EXPECT_FALSE(second.err.empty());
  EXPECT_EQ(CountOf(LogText(), "UserData saved"), 0);
}

TEST_F(HeadlessRunTest, WindowModeIsRefusedInOneLine) {
  const auto run = RunSnackroll({"--data-dir", Dir(), "--seconds", "1"});
  EXPECT_EQ(run.status, 2);
  // One newline means one finished line. It also has to name --headless, so the user learns which
  // option to add.
  EXPECT_EQ(CountOf(run.err, "\n"), 1) << run.err;
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "nothing is written before refusing";
}

}  // namespace
