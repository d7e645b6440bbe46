/*
 * Plays the game in-process on damaged assets and checks the exit status and printed output. Each
 * test overwrites a file in the temporary copy through Write, starts the game through Play, and
 * captures the stream it needs. Outcome picks the result out of captured standard output. The
 * asset roots are global, so they point at the copy only while a test runs.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/platform/AssetText.h"
#include "engine/scene/Resources.h"
#include "snackroll/CommandLine.h"
#include "snackroll/GameRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The game played in this process on a copy of its assets that a case has damaged, so a broken
// file shows what a player would meet: a clear failure or a run that ends, never a wait for ever.
class BrokenAssetsTest : public ::testing::Test {
 protected:
  // Both directories are fresh for each test, but cases looped inside one test share them,
  // including the profile data.
  testing_support::TempDir assets;
  testing_support::TempDir data;

  void SetUp() override {
    fs::copy(SNACKROLL_ASSETS_DIR, assets.Path(), fs::copy_options::recursive);
    // Scene resources and text assets have separate roots, and both must move to the copy.
    engine::Resources::SetRoot(assets.Path());
    engine::AssetText::SetRoot(assets.Path());
  }
  void TearDown() override {
    // Without this, later tests in the process would look for assets in a directory that is
    // removed with the fixture.
    engine::Resources::SetRoot(SNACKROLL_ASSETS_DIR);
    engine::AssetText::SetRoot(SNACKROLL_ASSETS_DIR);
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // game starts.
  void Write(const fs::path& relative, const std::string& text) const { std::ofstream(assets / relative) << text; }
  json Read(const fs::path& relative) const { return json::parse(std::ifstream(assets / relative)); }

  int Play(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--headless", "--data-dir", data.Path().string()});
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    EXPECT_EQ(parsed.error, "");
    return app::RunGame(parsed.commandLine);
  }
  // The bot's outcome line, the last JSON object the run printed.
  static json Outcome(const std::string& out) {
    std::istringstream lines(out);
    json outcome;
    for (std::string line; std::getline(lines, line);) {
      // A later match replaces an earlier one, and malformed text gives a discarded value instead
      // of throwing. With no match the result stays null.
      if (line.starts_with("{")) outcome = json::parse(line, nullptr, false);
    }
    return outcome;
  }
};

TEST_F(BrokenAssetsTest, AGameSceneThatCannotLoadEndsTheProgramWithStatusTwo) {
  // The first text is not valid JSON; the second parses, but is an array rather than a scene
  // object.
  const struct {
    const char* what;
    std::string gameScene;
  } cases[] = {
      {"cut short", "{\"name\": \"Game\", \"children\": ["},
      {"not a scene", "[1, 2, 3]"},
  };
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.what);
    Write("scenes/Game.json", broken.gameScene);
    testing::internal::CaptureStderr();
    const int status = Play({"--seconds", "600"});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("the scene Game could not be loaded"), std::string::npos) << err;
  }
}

TEST_F(BrokenAssetsTest, ARunWithNoFloorToStandOnEndsAsAFall) {
  const fs::path stage = "Prefabs/Stages/stage_1.json";
  const json original = Read(stage);
  // The first damage removes pieces whose prefab name ends in Floor or Rail, keeping those with no
  // prefab name. The second moves the first piece to 1e308, a finite double far outside any
  // playable course.
  const std::function<void(json&)> damages[] = {
      [](json& course) {
        json kept = json::array();
        for (const json& piece : course["children"]) {
          const std::string prefab = piece.value("prefab", "");
          if (!prefab.ends_with("Floor") && !prefab.ends_with("Rail")) kept.push_back(piece);
        }
        course["children"] = kept;
      },
      [](json& course) { course["children"][0]["position"] = {0.0, 0.0, 1e308}; },
  };
  for (const auto& damage : damages) {
    // Each damage starts from the undamaged course, so the second case still has its floors.
    json course = original;
    damage(course);
    Write(stage, course.dump());
    testing::internal::CaptureStdout();
    const int status = Play({"--autoplay", "--stage", "1", "--seconds", "120"});
    const json outcome = Outcome(testing::internal::GetCapturedStdout());
    EXPECT_EQ(status, 0);
    // The defaults are chosen to fail: a missing cause reads as empty text, and a missing clear
    // reads as true.
    EXPECT_EQ(outcome.value("cause", ""), "fall") << outcome;
    EXPECT_EQ(outcome.value("clear", true), false) << outcome;
  }
}

}  // namespace
