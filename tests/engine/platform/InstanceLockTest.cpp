/*
 * Checks that one data folder has at most one holder, whether the rival is in the same process or
 * another. A refused lock is still a valid object: it answers false from Held and explains itself
 * in Error. Destroying the holder frees the folder.
 */
#include "engine/platform/InstanceLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(InstanceLockTest, SecondInstanceIsRefusedAndTheFirstKeepsItsData) {
  testing_support::TempDir folder;
  InstanceLock first(folder.Path());
  ASSERT_TRUE(first.Held()) << first.Error();
  SqlitePrefsBackend firstStore(folder / SqlitePrefsBackend::kFileName);
  ASSERT_FALSE(firstStore.Apply({false, {{"KEY_COIN", 120}}}));

  {
    InstanceLock second(folder.Path());
    EXPECT_FALSE(second.Held());
    EXPECT_NE(second.Error().find(folder.Path().string()), std::string::npos) << second.Error();
    // The message names the process that holds the lock, which here is this one.
    EXPECT_NE(second.Error().find(std::to_string(getpid())), std::string::npos) << second.Error();
  }

  // The child inherits the parent's open files, and its own attempt must be refused all the same.
  // It leaves by _exit so that no destructor of the parent's objects runs in it, such as the one
  // of the lock or the temporary folder.
  const pid_t otherProcess = fork();
  ASSERT_GE(otherProcess, 0);
  if (otherProcess == 0) {
    InstanceLock other(folder.Path());
    _exit(other.Held() ? 0 : InstanceLock::kRefusedExitStatus);
  }
  int status = 0;
  ASSERT_EQ(waitpid(otherProcess, &status, 0), otherProcess);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == InstanceLock::kRefusedExitStatus);

  // Neither refused attempt may have disturbed the first holder's store, so it still writes and
  // reads.
  ASSERT_FALSE(firstStore.Apply({false, {{"KEY_STAGE", 3}}}));
  EXPECT_EQ(std::get<int>(*firstStore.Get("KEY_COIN")), 120);
  EXPECT_EQ(std::get<int>(*firstStore.Get("KEY_STAGE")), 3);
}

TEST(InstanceLockTest, LockIsFreeAgainOnceTheHolderIsGone) {
  testing_support::TempDir folder;
  { InstanceLock first(folder.Path()); }
  InstanceLock next(folder.Path());
  EXPECT_TRUE(next.Held()) << next.Error();
}

TEST(InstanceLockTest, MissingFolderIsAnErrorNotALock) {
  testing_support::TempDir folder;
  InstanceLock lock(folder / "missing");
  EXPECT_FALSE(lock.Held());
  EXPECT_NE(lock.Error().find("missing"), std::string::npos);
}

}  // namespace
}  // namespace engine
