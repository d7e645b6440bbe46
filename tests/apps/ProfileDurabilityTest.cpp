#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/platform/SqlitePrefsBackend.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// Mounting needs root; where it is refused the tests that need it are skipped with the reason.
std::string MountError() { return std::strerror(errno); }

// A small tmpfs of its own, so a test can fill it.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::filesystem::path& at) : at_(at) {
    if (mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") != 0) error_ = MountError();
  }
  ~SmallFileSystem() {
    if (error_.empty()) umount2(at_.c_str(), MNT_DETACH);
  }
  const std::string& Error() const { return error_; }
  // Leaves room for the store to open (its shared-memory index) but not for a long write.
  void Fill() const {
    const std::filesystem::path filler = at_ / "filler";
    {
      std::ofstream out(filler, std::ios::binary);
      const std::string block(4096, 'x');
      while (out.write(block.data(), block.size())) {
      }
    }
    std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - 64 * 1024);
  }
  void Empty() const { std::filesystem::remove(at_ / "filler"); }

 private:
  std::filesystem::path at_;
  std::string error_;
};

// One file made read-only where it lies, even for root, by a read-only bind mount over it.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& file) : file_(file) {
    if (mount(file_.c_str(), file_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      error_ = MountError();
    } else if (mount(nullptr, file_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      error_ = MountError();
      umount2(file_.c_str(), MNT_DETACH);
    }
  }
  ~ReadOnlyFile() { Release(); }
  const std::string& Error() const { return error_; }
  void Release() {
    if (error_.empty() && !released_) umount2(file_.c_str(), MNT_DETACH);
    released_ = true;
  }

 private:
  std::filesystem::path file_;
  std::string error_;
  bool released_ = false;
};

class ProfileDurabilityTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  std::string Dir() const { return data.Path().string(); }
  testing_support::ProgramResult Set(const std::string& name, const std::string& value) {
    return RunSnackroll({"profile", "set", name, value, "--data-dir", Dir()});
  }
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out, nullptr, false);
  }
  // A refused write: status 1 and one error line naming the cause, never a claim of success.
  void ExpectRefused(const testing_support::ProgramResult& result, const std::string& cause) {
    EXPECT_EQ(result.status, 1) << result.err;
    ExpectOneErrorLine(result.err, cause);
  }
  static void ExpectOneErrorLine(const std::string& log, const std::string& cause) {
    EXPECT_NE(log.find(cause), std::string::npos) << log;
    std::size_t errors = 0;
    for (std::size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) ++errors;
    EXPECT_EQ(errors, 1u) << log;
    EXPECT_EQ(log.find("UserData saved"), std::string::npos) << log;
  }
};

TEST_F(ProfileDurabilityTest, AReadOnlyStoreRefusesTheWriteAndKeepsWhatItHeld) {
  ASSERT_EQ(Set("Coins", "5").status, 0);
  ReadOnlyFile store(data / engine::SqlitePrefsBackend::kFileName);
  if (!store.Error().empty()) GTEST_SKIP() << "cannot bind-mount the store read-only here: " << store.Error();
  ExpectRefused(Set("Coins", "6"), "readonly");
  // A run saves at every save point and at its quit: still one line for the whole run.
  const auto run = RunSnackroll({"--headless", "--frames", "120", "--data-dir", Dir()});
  EXPECT_EQ(run.status, 1) << "a run that could not save says so by its status";
  ExpectOneErrorLine(run.err, "readonly");
  EXPECT_EQ(Profile()["Coins"], 5);
  store.Release();
  EXPECT_EQ(Set("Coins", "6").status, 0);
  EXPECT_EQ(Profile()["Coins"], 6);
}

TEST_F(ProfileDurabilityTest, AFullDiskRefusesTheWriteAndTheNextOneGoesThroughOnceThereIsRoom) {
  SmallFileSystem disk(data.Path());
  if (!disk.Error().empty()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Error();
  ASSERT_EQ(Set("Coins", "5").status, 0);
  disk.Fill();
  // A long text needs new pages, which a full disk cannot give.
  ExpectRefused(Set("ABTestPattern", std::string(64 * 1024, 'b')), "full");
  disk.Empty();
  EXPECT_EQ(Profile()["Coins"], 5);
  EXPECT_EQ(Set("Stage", "4").status, 0);
  EXPECT_EQ(Profile()["Stage"], 4);
}

TEST_F(ProfileDurabilityTest, AWriteLockHeldByAnotherProgramRefusesTheWriteAfterWaiting) {
  ASSERT_EQ(Set("Coins", "5").status, 0);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((data / engine::SqlitePrefsBackend::kFileName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ExpectRefused(Set("Coins", "6"), "database is locked");
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(Profile()["Coins"], 5);
}

// The game with its output and log lines on a pipe, killed outright when a line containing `trigger` appears.
// Returns everything it printed up to then.
std::string RunUntilLineThenKill(const std::vector<std::string>& arguments, const std::string& trigger) {
  int out[2];
  if (pipe(out) != 0) return {};
  std::vector<std::string> argv{SNACKROLL_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    close(out[0]);
    std::vector<char*> raw;
    for (auto& word : argv) raw.push_back(word.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  std::string printed;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, lines) != nullptr) {
    printed += buffer;
    if (std::strstr(buffer, trigger.c_str()) != nullptr) {
      kill(child, SIGKILL);
      break;
    }
  }
  fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  return printed;
}

TEST_F(ProfileDurabilityTest, AKillWhileTheRewardsCoinsAreFlyingKeepsTheReward) {
  testing_support::TempDir files;
  const std::string script = (files / "clear.jsonl").string();
  // The two taps on a plain label after the reward's button mark the frames just after its
  // click, more than a second of game time before the first coin lands.
  std::ofstream(script) << "{\"tap_widget\": \"Screens/Title/PlayArea\"}\n"
                           "{\"tap_widget\": \"Screens/Result/Group/GetCoin\"}\n"
                           "{\"tap_widget\": \"Screens/Result/Group/Score/Gems/Text\"}\n"
                           "{\"tap_widget\": \"Screens/Result/Group/Score/Gems/Text\"}\n"
                           "{\"tap_widget\": \"Screens/Title/Stages/Slot1\"}\n";
  const std::string kClickedLine = "Script line 4:";
  const std::string printed =
      RunUntilLineThenKill({"--headless", "--autoplay", "--script", script, "--data-dir", Dir()}, kClickedLine);
  ASSERT_NE(printed.find(kClickedLine), std::string::npos) << printed;
  ASSERT_EQ(printed.find("STAGE NAME: stage_2"), std::string::npos) << "killed too late: " << printed;
  const nlohmann::json profile = Profile();
  EXPECT_EQ(profile["Stage"], 2);
  EXPECT_GT(profile["Coins"].get<int>(), 0) << printed;
}

}  // namespace
