/*
 * Checks that the data folder, the lock file, the messages and the mark in the preferences store
 * all come from the current AppIdentity. The fixture switches the process-wide identity to a
 * second application before each test and puts the first one back afterwards. One test goes on to
 * write a store under the first identity and open it under the second.
 */
#include "engine/platform/AppIdentity.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/SqlitePrefsBackend.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Another application on the same engine: nothing of the game's names may show through.
class AppIdentityTest : public testing::Test {
 protected:
  void SetUp() override { AppIdentity::Use(other_); }
  void TearDown() override { AppIdentity::Use(game_); }

  // Read while the fixture is constructed, which is before SetUp replaces the identity; reading it
  // later would make TearDown restore the wrong one.
  const AppIdentity game_ = AppIdentity::Current();
  const AppIdentity other_{
      .name = "Other App", .dataFolderName = "otherapp", .lockFileName = "other.lock", .storeMark = 7};
  testing_support::TempDir folder_;
};

TEST_F(AppIdentityTest, TheDataFolderAndTheLockAreTheApplicationsOwn) {
  const testing_support::ScopedEnv dataHome("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(DataFolder::DefaultPath(), "/data/home/otherapp");

  const InstanceLock first(folder_.Path());
  ASSERT_TRUE(first.Held()) << first.Error();
  EXPECT_TRUE(fs::exists(folder_ / "other.lock"));
  const InstanceLock second(folder_.Path());
  EXPECT_FALSE(second.Held());
  EXPECT_NE(second.Error().find("another Other App (process"), std::string::npos) << second.Error();
}

TEST_F(AppIdentityTest, AStoreAnotherApplicationMarkedIsKeptAsideNotRead) {
  const fs::path file = folder_ / SqlitePrefsBackend::kFileName;
  AppIdentity::Use(game_);
  {
    SqlitePrefsBackend gameStore(file);
    // Apply returns a failure only when something went wrong, so an empty result is success. The
    // block then closes this store before the other application opens the same file.
    ASSERT_FALSE(gameStore.Apply({false, {{"KEY_COIN", 120}}}));
  }
  AppIdentity::Use(other_);
  const LogCapture log;
  const SqlitePrefsBackend otherStore(file);
  EXPECT_FALSE(otherStore.Get("KEY_COIN").has_value());
  EXPECT_TRUE(log.Contains("another program")) << "the game's store is kept aside, named so";
}

}  // namespace
}  // namespace engine
