/*
 * Runs the built program as a child process and judges it by its exit status, its log and the
 * profile it leaves in a temporary data folder. Cases that need only the result go through
 * RunSnackroll, while those that need a dead stdout or a signal during the run fork through Start
 * and collect the ending with Wait. Log and profile are read from disk, so a forked child has to
 * be waited for before its final state is checked.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// How the program ends when its surroundings fail it: outputs that cannot be written, a reader
// that goes away, a terminal that closes. None of them may cost the player the run.
class ProgramEndingsTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  testing_support::TempDir files;

  std::string Dir() const { return data.Path().string(); }
  std::string LogPath() const { return (files / "run.log").string(); }
  std::string LogText() const { return testing_support::ReadText(LogPath()); }
  // Asks a second process that shares the data folder, so it sees what was stored rather than what
  // the first run held in memory. Parse exceptions are off: output that is not JSON gives a
  // discarded value here instead of a throw.
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out, nullptr, false);
  }
  // Starts the program with stdout on a pipe whose reader is already gone.
  pid_t StartWithClosedStdout(const std::vector<std::string>& arguments) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    // The read end goes before the fork, otherwise the child would inherit a copy and the pipe
    // would still have a reader.
    close(ends[0]);
    const pid_t child = Start(arguments, ends[1]);
    close(ends[1]);
    return child;
  }
  pid_t Start(const std::vector<std::string>& arguments, int out) {
    std::vector<std::string> argv{SNACKROLL_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t child = fork();
    if (child == 0) {
      dup2(out, STDOUT_FILENO);
      std::vector<char*> raw;
      for (auto& word : argv) raw.push_back(word.data());
      // execv finds the end of the arguments by this null. The pointers lead into argv, which must
      // not change after they are taken.
      raw.push_back(nullptr);
      execv(raw[0], raw.data());
      // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
      // the buffers copied from the test process.
      _exit(127);
    }
    return child;
  }
  // Folds both kinds of ending into one number, as a shell does: death by SIGPIPE (13) gives 141
  // and by SIGHUP (1) gives 129, so neither can pass for a clean 0.
  static int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
};

TEST_F(ProgramEndingsTest, ARefusedCommandLeavesNoTrace) {
  const std::string folder = (data / "never").string();
  const std::vector<std::string> refused[] = {
      {"-h"},
      {"frob"},
      {"profile", "frob"},
      {"profile", "set", "NoSuch", "1"},
      {"profile", "set", "Coins", "many"},
      {"prefs", "nope"},
      {"--headless", "--stage", "999"},
  };
  for (std::vector<std::string> arguments : refused) {
    arguments.insert(arguments.end(), {"--data-dir", folder});
    const auto run = RunSnackroll(arguments);
    EXPECT_EQ(run.status, 2) << arguments.front() << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder)) << arguments.front() << " created the data folder";
  }
}

// /dev/full opens like a normal file but refuses each write with "no space left", so the failure
// comes while writing, not while opening.
TEST_F(ProgramEndingsTest, AnOutputThatCannotBeWrittenFailsTheProgram) {
  const struct {
    std::vector<std::string> arguments;
    const char* what;
  } cases[] = {
      {{"--headless", "--audio-out", "/dev/full"}, "WavWriter: '/dev/full'"},
      {{"--offscreen", "--screen", "64x96", "--screenshot", "/dev/full"}, "Cannot write /dev/full"},
  };
  for (const auto& testCase : cases) {
    std::vector<std::string> arguments = testCase.arguments;
    arguments.insert(arguments.end(), {"--seconds", "1", "--data-dir", Dir(), "--log", LogPath()});
    const auto run = RunSnackroll(arguments);
    EXPECT_EQ(run.status, 1) << testCase.what << run.err;
    EXPECT_NE(LogText().find(testCase.what), std::string::npos) << LogText();
  }
}

TEST_F(ProgramEndingsTest, AReaderThatClosesThePipeEarlyCostsNothing) {
  const pid_t child = StartWithClosedStdout({"--headless", "--autoplay", "--stage", "1", "--data-dir", Dir()});
  EXPECT_EQ(Wait(child), 0) << "the game outlives its reader";
  EXPECT_EQ(Profile()["Stage"], 2) << "the cleared stage was saved";
}

TEST_F(ProgramEndingsTest, AClosedTerminalSavesAndEndsAsAQuit) {
  // The limit of 31536000 seconds is 365 days, which leaves the signal to end the run.
  const int out = open((files / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t child = Start({"--headless", "--seconds", "31536000", "--data-dir", Dir(), "--log", LogPath()}, out);
  close(out);
  // The course is built once the game scene is up; the hang-up comes after that.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Polls for at most 60 s. If the line never appears the signal is sent anyway, so the test
  // cannot hang in this loop.
  while (LogText().find("STAGE NAME:") == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child, SIGHUP);
  EXPECT_EQ(Wait(child), 0);
  EXPECT_NE(LogText().find("UserData saved"), std::string::npos) << LogText();
}

}  // namespace
