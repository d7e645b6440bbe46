#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/core/LogCapture.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "support/ForkedWriter.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr int kKeys = 32;

std::string KeyOf(int counter) { return "KEY_" + std::to_string(counter % kKeys); }

// Runs in the forked child until killed: every write that returned is acknowledged on the pipe.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int firstCounter, int ackPipe) {
  SqlitePrefsBackend store(file);
  for (int counter = firstCounter;; ++counter) {
    if (store.Apply({false, {{KeyOf(counter), counter}}})) _exit(4);
    if (write(ackPipe, &counter, sizeof counter) != sizeof counter) _exit(3);
  }
}

// Acknowledgements read until the child's end of the pipe closes: the highest counter per key.
std::map<std::string, int> KillAfter(pid_t child, int readPipe, int acksBeforeKill) {
  std::map<std::string, int> acknowledged;
  int counter = 0;
  int acks = 0;
  while (read(readPipe, &counter, sizeof counter) == sizeof counter) {
    acknowledged[KeyOf(counter)] = counter;
    if (++acks == acksBeforeKill) kill(child, SIGKILL);
  }
  return acknowledged;
}

TEST(SqlitePrefsCrashTest, AcknowledgedWritesSurviveSigkill) {
  testing_support::TempDir folder;
  const auto file = folder / SqlitePrefsBackend::kFileName;
  std::mt19937 random(1234);
  std::map<std::string, int> acknowledged;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    auto writer = testing_support::ForkedWriter::Start([&](int ackPipe) { WriteForever(file, round * 1000000, ackPipe); });
    ASSERT_GE(writer.pid, 0);
    const int acksBeforeKill = std::uniform_int_distribution<int>(50, 2000)(random);
    for (const auto& [key, counter] : KillAfter(writer.pid, writer.reports, acksBeforeKill)) acknowledged[key] = counter;
    ASSERT_TRUE(writer.KillAndReap()) << "the writer stopped on its own";

    LogCapture log;
    SqlitePrefsBackend reopened(file);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0) << "the store did not reopen cleanly";
    for (const auto& [key, counter] : acknowledged) {
      const auto stored = reopened.Get(key);
      ASSERT_TRUE(stored && std::holds_alternative<int>(*stored)) << key;
      // A write may have committed without its acknowledgement getting out; never the reverse.
      EXPECT_GE(std::get<int>(*stored), counter) << key;
      EXPECT_EQ(std::get<int>(*stored) % kKeys, counter % kKeys) << key;
    }
  }
}

}  // namespace
}  // namespace engine
