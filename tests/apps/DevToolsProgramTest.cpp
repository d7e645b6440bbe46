/*
 * Each step starts the built program anew on the same data folder, so state passes from one step
 * to the next only through the saved profile: one run sets a value, another plays a script of
 * taps, a third reads the profile back. Widgets are found in the text of `ui tree`, where a line
 * starts with the widget's path and ends with its bounds, with tabs between the fields. The
 * screenshot test uses those bounds to compare just the pixels under one button.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/render/PngFile.h"

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// The developer tools through the built program: present only with the developer switch, and
// working when a script taps them.
class DevToolsProgramTest : public ::testing::Test {
 protected:
  // The profile lives in data, while scripts and screenshots go to files, so what a test writes
  // for itself stays out of the program's folder.
  testing_support::TempDir data;
  testing_support::TempDir files;

  std::string Dir() const { return data.Path().string(); }
  std::string UiTree(const std::vector<std::string>& extra) {
    std::vector<std::string> arguments = {"ui", "tree", "--data-dir", Dir()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const auto result = RunSnackroll(arguments);
    // ASSERT would not compile here, as it returns without a value from a function that must
    // return a string. A failed run is recorded and its output is returned all the same.
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
  }
  // The tree's line for the widget at the path, or "" when it is not in the scene.
  static std::string LineOf(const std::string& tree, const std::string& path) {
    // The tab ends the path, so asking for Debug/Key cannot match a longer name that begins the
    // same way. On a last line without a newline the second find gives npos, and substr cuts the
    // huge length down to the end of the text.
    const std::size_t start = tree.find(path + "\t");
    return start == std::string::npos ? "" : tree.substr(start, tree.find('\n', start) - start);
  }
  nlohmann::json Profile() {
    const auto show = RunSnackroll({"profile", "show", "--data-dir", Dir()});
    EXPECT_EQ(show.status, 0) << show.err;
    return nlohmann::json::parse(show.out);
  }
  void SetProfile(const std::string& name, const std::string& value) {
    ASSERT_EQ(RunSnackroll({"profile", "set", name, value, "--data-dir", Dir()}).status, 0);
  }
  engine::Image TitleShot(const std::string& name, const std::vector<std::string>& extra) {
    const std::string path = (files / (name + ".png")).string();
    std::vector<std::string> arguments = {"--offscreen", "--seconds", "1", "--screenshot", path, "--data-dir", Dir()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const auto run = RunSnackroll(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return engine::PngFile::Read(path);
  }
  int PlayScript(const std::string& text) {
    const std::string path = (files / "taps.jsonl").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it. A second call replaces the earlier script.
    std::ofstream(path) << text;
    const auto run = RunSnackroll({"--headless", "--dev", "--script", path, "--data-dir", Dir()});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.status;
  }
};

// The tab at the end of each entry makes the search match a whole path and not the start of a
// longer one.
constexpr const char* kDebugWidgets[] = {
    "Screens/StageSelect/OpenLevel\t",     "Screens/Title/Debug/Next\t",   "Screens/Title/Debug/ResetAll\t",
    "Screens/Title/Debug/HideDebug\t",     "Screens/Title/Debug/Speed\t",  "Screens/Run/Debug/Clear\t",
    "Screens/Run/Debug/BackTitle\t",
};

TEST_F(DevToolsProgramTest, TheUiTreeHasTheDebugWidgetsOnlyWithTheDeveloperSwitch) {
  struct Case {
    const char* how;
    std::vector<std::string> arguments;
    const char* environment;  // SNACKROLL_DEV, or null for unset
    bool tools;
  };
  // The "0" row shows that the variable's value counts and not its mere presence; the --dev row
  // leaves the variable unset, so the switch has to be enough alone.
  const Case cases[] = {
      {"a player's game", {}, nullptr, false},
      {"SNACKROLL_DEV=0", {}, "0", false},
      {"--dev", {"--dev"}, nullptr, true},
      {"SNACKROLL_DEV=1", {}, "1", true},
  };
  for (const Case& c : cases) {
    const testing_support::ScopedEnv environment("SNACKROLL_DEV", c.environment);
    const std::string tree = UiTree(c.arguments);
    // This widget belongs to every case. Without the check an empty tree would pass the cases that
    // expect no tools.
    ASSERT_NE(tree.find("Screens/Title/PlayArea\t"), std::string::npos) << c.how << "\n" << tree;
    for (const char* widget : kDebugWidgets) {
      EXPECT_EQ(tree.find(widget) != std::string::npos, c.tools) << c.how << ": " << widget;
    }
    if (!c.tools) {
      // Two wider searches find tools that the list above does not name. The first would miss
      // Screens/StageSelect/OpenLevel, which has no Debug in its path.
      EXPECT_EQ(tree.find("Debug"), std::string::npos) << c.how << "\n" << tree;
      EXPECT_EQ(tree.find("LevelButton"), std::string::npos) << c.how;
    }
  }
}

TEST_F(DevToolsProgramTest, TappingNextMovesTheProfileOnAStageAndOffTheJumpStage) {
  SetProfile("Stage", "7");
  SetProfile("IsStageJump", "1");
  PlayScript("{\"tap_widget\": \"Screens/Title/Debug/Next\"}\n");
  // This is a new process, so it sees the effect of the tap only if the scripted run saved it
  // before ending.
  const nlohmann::json profile = Profile();
  EXPECT_EQ(profile["Stage"], 8);
  EXPECT_EQ(profile["IsStageJump"], 0);
  EXPECT_EQ(profile["CountStageJump"], 1);
}

TEST_F(DevToolsProgramTest, TheKeyButtonWaitsForStageFourThenFillsTheKeyBar) {
  // The widget must be in the tree and marked hidden. For a missing widget LineOf returns an empty
  // string, which fails this check as well.
  EXPECT_NE(LineOf(UiTree({"--dev"}), "Screens/Title/Debug/Key").find("\thidden\t"), std::string::npos)
      << "hidden on stage 1";
  SetProfile("Stage", "4");
  const std::string key = LineOf(UiTree({"--dev"}), "Screens/Title/Debug/Key");
  ASSERT_NE(key.find("\tvisible\t"), std::string::npos) << key;
  PlayScript("{\"tap_widget\": \"Screens/Title/Debug/Key\"}\n");
  EXPECT_EQ(Profile()["KeyCount"], 3);
}

// The mean difference of two screenshots inside the bounds a `ui tree` line gives (X,Y,W,H from
// the bottom left), over the three colour channels.
float MeanDifference(const engine::Image& a, const engine::Image& b, const std::string& treeLine) {
  int x = 0, y = 0, width = 0, height = 0;
  // The bounds are the text after the last tab. For an empty line rfind gives npos, adding 1 wraps
  // to 0, and sscanf reads no number from the empty text, so a missing widget comes back as -1.
  if (std::sscanf(treeLine.substr(treeLine.rfind('\t') + 1).c_str(), "%d,%d,%d,%d", &x, &y, &width, &height) != 4) {
    return -1.0f;
  }
  float sum = 0.0f;
  // Image rows count from the top but the bounds from the bottom. In an image 960 high, a box with
  // y 100 and height 50 covers rows 810 to 859.
  for (int row = a.height - (y + height); row < a.height - y; ++row) {
    for (int column = x; column < x + width; ++column) {
      const engine::Color p = a.At(column, row), q = b.At(column, row);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  // Three differences were added for each pixel. A box of 10 by 10 in which each channel differs
  // by 0.2 sums to 60, and 60 / 300 gives 0.2 again.
  return sum / (3.0f * static_cast<float>(width * height));
}

TEST_F(DevToolsProgramTest, HideDebugLeavesTheButtonsAllButUnseenOnTheTitle) {
  const std::string next = LineOf(UiTree({"--dev"}), "Screens/Title/Debug/Next");
  const engine::Image player = TitleShot("player", {});
  const engine::Image shown = TitleShot("shown", {"--dev"});
  // This has to come after the first two shots, since "shown" needs the buttons in plain view.
  SetProfile("HideDebug", "1");
  const engine::Image hidden = TitleShot("hidden", {"--dev"});
  EXPECT_GT(MeanDifference(player, shown, next), 0.1f) << "a shown button covers the course: " << next;
  const float unseen = MeanDifference(player, hidden, next);
  // The -1 for unreadable bounds would pass the upper limit below, so it is ruled out first.
  EXPECT_GE(unseen, 0.0f) << next;
  EXPECT_LT(unseen, 0.01f) << "a hidden button shows through";
}

}  // namespace
