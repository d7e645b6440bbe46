/*
 * Checks how the data folder is chosen and created: an explicit setting wins, otherwise the path
 * derives from the user's environment. Create answers with an error text that is empty on success.
 * The setting is static, so the tests that change it put it back at the end.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

TEST(DataFolderTest, DefaultFollowsTheUserDataHome) {
  struct Case {
    const char* dataHome;
    const char* expected;
  };
  // A null data home stands for an unset variable. A relative one is ignored as well, so both fall
  // back to the folder under HOME.
  for (const Case& c : {Case{"/data/home", "/data/home/snackroll"}, Case{nullptr, "/home/ann/.local/share/snackroll"},
                        Case{"relative/dir", "/home/ann/.local/share/snackroll"}}) {
    ScopedEnv home("HOME", "/home/ann");
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(DataFolder::DefaultPath(), c.expected) << (c.dataHome ? c.dataHome : "unset");
  }
}

TEST(DataFolderTest, SettingOverridesTheDefaultAndIsMadeAbsolute) {
  DataFolder::Set("some/relative/../dir");
  // The path is made absolute against the working directory and its "relative/.." part is folded
  // away.
  EXPECT_EQ(DataFolder::Path(), std::filesystem::current_path() / "some/dir");
  DataFolder::Set("");
  EXPECT_EQ(DataFolder::Path(), DataFolder::DefaultPath());
}

TEST(DataFolderTest, CreateMakesNestedFoldersAndReportsAFileInTheWay) {
  testing_support::TempDir temp;
  DataFolder::Set(temp / "a" / "b");
  EXPECT_EQ(DataFolder::Create(), "");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "a" / "b"));
  EXPECT_EQ(DataFolder::Create(), "") << "an existing folder is fine";

  std::ofstream(temp / "file") << "x";
  DataFolder::Set(temp / "file");
  // The message has to name the path that is blocked by a plain file.
  EXPECT_NE(DataFolder::Create().find((temp / "file").string()), std::string::npos);
  DataFolder::Set("");
}

}  // namespace
}  // namespace engine
