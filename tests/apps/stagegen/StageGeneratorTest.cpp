/*
 * Tests the way from a stage description to its prefab. ParseStage turns text into a stage or into
 * one error with file name and line, WriteStage turns a parsed stage and its number into JSON, and
 * GenerateStages does this for a folder, returning an empty string on success. The tests compare
 * the checked-in prefabs with fresh output, pin the error messages, and follow small courses to
 * the positions they must produce. In those positions the first surface begins at z -10, so a
 * piece "at 10" on it stands at z 0.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StageFiles.h"
#include "StageParser.h"
#include "StageWriter.h"
#include "support/TempDir.h"

namespace stagegen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so the comparison is byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The checked-in stage prefabs are exactly what the descriptions make, so a stage never goes stale.
TEST(StageGenerator, CheckedInStagesMatchTheirDescriptions) {
  // Generating into a temporary folder leaves the checked-in stages untouched, so a stale one is
  // reported instead of being overwritten.
  testing_support::TempDir out;
  ASSERT_EQ(GenerateStages(SNACKROLL_STAGE_DESCRIPTIONS, out.Path()), "");
  int compared = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(out.Path())) {
    const fs::path checkedIn = fs::path(SNACKROLL_ASSETS_DIR) / "Prefabs/Stages" / entry.path().filename();
    ASSERT_TRUE(fs::exists(checkedIn)) << checkedIn << " is missing: run stagegen";
    EXPECT_EQ(ReadAll(entry.path()), ReadAll(checkedIn)) << checkedIn << " is stale: run stagegen";
    ++compared;
  }
  // The loop above cannot see a checked-in stage whose description is gone, so the folders are
  // compared the other way round too.
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SNACKROLL_ASSETS_DIR) / "Prefabs/Stages")) {
    EXPECT_TRUE(fs::exists(out / entry.path().filename())) << entry.path() << " has no description";
  }
  EXPECT_GT(compared, 0);
}

TEST(StageGenerator, RefusesInvalidDescriptionsWithTheFileLineAndReason) {
  const struct {
    const char* text;
    // The start of the message, not the whole of it; some entries stop in the middle of a bracket.
    const char* error;
  } cases[] = {
      {"floor 40\nblok at 3\nrail 20\ngoal\n", "s.txt:2: unknown word 'blok'"},
      {"floor forty\n", "s.txt:1: the length needs a number, not 'forty'"},
      {"floor 40\n  food at 50\nrail 20\ngoal\n", "s.txt:2: this runs outside its surface"},
      {"floor 40\n  blocks 3\nrail 20\ngoal\n", "s.txt:2: several pieces need a shape"},
      {"floor 40\n  gems 8 row\nrail 20\ngoal\n", "s.txt:2: this sticks out sideways"},
      {"rail 40\ngoal\n", "s.txt:2: the course must start with a floor"},
      {"floor 40\ngoal\n", "s.txt:2: the goal needs a rail before it"},
      {"floor 40\nrail 20\n", "s.txt:2: the stage never reaches its 'goal' line"},
      {"floor 40\nrail 20\ngoal\nfloor 10\n", "s.txt:4: nothing may follow the goal"},
      {"floor 40\nrail 20 width 12\ngoal\n", "s.txt:2: a rail's width is a whole number 0 to 9"},
      {"floor 40 at 3\nrail 20\ngoal\n", "s.txt:1: unexpected 'at' (expected width, x)"},
      {"gap 10\nfood\n", "s.txt:2: nothing can stand on a gap"},
      {"food\n", "s.txt:1: 'food' comes before any surface"},
      {"floor 40\n  food at 3 at 4\nrail 20\ngoal\n", "s.txt:2: 'at' is given twice"},
      {"floor 40\n  stamps at 39\nrail 20\ngoal\n", "s.txt:2: this runs outside its surface (it reaches z 40.5"},
      {"floor 40\n  wallup at 20\nrail 20\ngoal\n", "s.txt:2: this runs outside its surface (it reaches z 44.5"},
      {"floor 40\n  stamps at 5 x 2\nrail 20\ngoal\n", "s.txt:2: unexpected 'x' (expected at)"},
      {"floor 40\n  wallscale at 5 x 3.5\nrail 20\ngoal\n", "s.txt:2: this sticks out sideways (x 3.5; the room is 3"},
      {"floor 40\n  stamps 2 row at 5\nrail 20\ngoal\n", "s.txt:2: 'stamps' stands alone"},
      {"floor 40\nrail 40\n  wallup at 2\ngoal\n", "s.txt:3: this piece needs a floor or a wide floor"},
      {"floor 40\n  wall type 4 at 5\nrail 20\ngoal\n", "s.txt:2: a wall's type is 1, 2 or 3"},
      {"floor 40\n  wall at 5 x 2\nrail 20\ngoal\n", "s.txt:2: unexpected 'x' (expected at, type)"},
      {"floor 40\n  gate at 25\nrail 20\ngoal\n", "s.txt:2: this runs outside its surface (it reaches z 45.5"},
      {"floor 40\n  fastzone at 10 length 40\nrail 20\ngoal\n", "s.txt:2: this runs outside its surface (it reaches z 50"},
      {"floor 40\n  fastzone speed 60\nrail 20\ngoal\n", "s.txt:2: a fast zone's speed must be above 0 and at most 40"},
      {"floor 40\n  fastzone length -5\nrail 20\ngoal\n", "s.txt:2: a fast zone's length must be above 0"},
      {"floor 40\nfold 30 folds 3\nrail 20\ngoal\n", "s.txt:2: a folding floor folds 1 or 2 times at once"},
      {"floor 40\nfold 30\n  food at 3\nrail 20\ngoal\n", "s.txt:3: nothing can stand on a gap, a jump platform, a folding floor or a hole"},
      {"floor 40\nhole 12\nrail 20\ngoal\n", "s.txt:2: unexpected '12' (expected x)"},
      {"floor 40\nfold\nrail 20\ngoal\n", "s.txt:2: 'fold' needs a length"},
      // The ball starts 10 into the first surface and never rolls back.
      {"floor 40\n  key at 4 x 3\nrail 20\ngoal\n", "s.txt:2: this stands behind the ball's start (at z -6"},
      {"floor 40\n  food line 4 at 8\nrail 20\ngoal\n", "s.txt:2: this stands behind the ball's start (at z -2"},
      {"floor 40\n  wall at 9\nrail 20\ngoal\n", "s.txt:2: this stands behind the ball's start (at z -1"},
  };
  for (const auto& c : cases) {
    // The text is passed in directly; the name serves to label the error.
    const ParseResult result = ParseStage(c.text, "s.txt");
    EXPECT_FALSE(result.stage) << c.text;
    EXPECT_TRUE(result.error.starts_with(c.error)) << c.text << "gave: " << result.error;
  }
}

// Right at the start is ahead of it, and so is everything on later surfaces; the tutorial hand
// is drawn over the start, so it may stand behind it.
TEST(StageGenerator, AcceptsWhatStandsFromTheStartOn) {
  // The hint is at z -6 and still accepted, the magnet is exactly at z 0, and the key, at 0 on the
  // rail, is at z 20, where the floor of 30 ends.
  const ParseResult parsed =
      ParseStage("floor 30\n  hint at 4\n  magnet at 10\n  oni line 2 at 12\nrail 20\n  key at 0\ngoal\n", "s.txt");
  EXPECT_TRUE(parsed.stage) << parsed.error;
}

TEST(StageGenerator, WritesNoStageWhenAnyDescriptionIsRefused) {
  testing_support::TempDir in;
  testing_support::TempDir out;
  std::ofstream(in / "stage_1.txt") << "floor 40\nrail 20\ngoal\n";
  std::ofstream(in / "stage_2.txt") << "# broken\nfloor 40\nrail\ngoal\n";
  EXPECT_EQ(GenerateStages(in.Path(), out.Path()), "stage_2.txt:3: 'rail' needs a length, such as 'rail 40'");
  // stage_1.txt is valid, yet it must not be written either: one refusal leaves the output folder
  // empty.
  EXPECT_TRUE(fs::is_empty(out.Path()));
  // The text is valid, so the refusal can come from the file name alone, which has a word where
  // the number belongs.
  std::ofstream(in / "stage_two.txt") << "floor 40\nrail 20\ngoal\n";
  EXPECT_NE(GenerateStage(in / "stage_two.txt").error.find("not a stage description name"), std::string::npos);
}

// The goal sits right after the course: the stage names its last rail and the space after it.
TEST(StageGenerator, PlacesPiecesAlongTheCourseAndTheGoalAfterTheLastRail) {
  // The floor runs from z -10 to 30, the rail to 60 and the last floor to 80. The three blocks
  // stand 2.5 apart around x 1, at -1.5, 1 and 3.5. The gems start 5 into the rail, at z 35, and
  // the second follows 3 later, at 38.
  const ParseResult parsed = ParseStage(
      "floor 40   # start\n  blocks 3 row at 10 x 1\nrail 30 width 2\n  gems line 2 at 5\nfloor 20\ngoal\n", "s.txt");
  ASSERT_TRUE(parsed.stage) << parsed.error;
  const nlohmann::ordered_json stage = WriteStage(*parsed.stage, 7);
  EXPECT_EQ(stage["name"], "stage_7");
  const auto& children = stage["children"];
  // Fatal, because the lines below index into the array and reading past its end would be
  // undefined. The eight are a floor, three blocks, a rail, two gems and a floor.
  ASSERT_EQ(children.size(), 8u);
  EXPECT_EQ(children[0]["prefab"], "Prefabs/Pieces/Floor");
  EXPECT_EQ(children[0]["components"][0]["Lenght"], 40.0);
  EXPECT_EQ(children[1]["position"], nlohmann::json::array({-1.5, 0.0, 0.0}));
  EXPECT_EQ(children[3]["position"], nlohmann::json::array({3.5, 0.0, 0.0}));
  // The number in the name is the child's index, padded to three digits; LastRail below refers to
  // the rail by this name.
  EXPECT_EQ(children[4]["name"], "004 Rail");
  EXPECT_EQ(children[4]["components"][0]["WidthIndex"], 2);
  EXPECT_EQ(children[6]["position"], nlohmann::json::array({0.0, 0.0, 38.0}));
  const auto& config = stage["components"][0];
  EXPECT_EQ(config["type"], "StageConfig");
  EXPECT_EQ(config["LastRail"], "004 Rail");
  // The rail ends at z 60 and the course at 80, which leaves 20 between the last rail and the
  // goal.
  EXPECT_EQ(config["DefaultSpaceAfterLastRail"], 20.0);
  EXPECT_EQ(config["GoalZ"], 80.0);
}

// The moving pieces: the ones across the course stretch to the floor's width, the growing wall
// stands where it is put, and the folding floor and the hole have a kill volume under them.
TEST(StageGenerator, PlacesTheMovingPiecesAndWhatCatchesAFallFromThem) {
  // The surfaces begin at z -10 (wide), 50 (floor), 90 (fold) and 120 (hole). So the wall at 30 on
  // the wide floor stands at z 20.
  const ParseResult parsed = ParseStage(
      "wide 60\n  stamps at 10\n  wallscale at 30 x -4\nfloor 40 width 9\n  wallup at 5\nfold 30 x 1\nhole\n"
      "rail 20\ngoal\n",
      "s.txt");
  ASSERT_TRUE(parsed.stage) << parsed.error;
  const nlohmann::ordered_json stage = WriteStage(*parsed.stage, 3);
  const auto& children = stage["children"];
  // The wide floor takes the first two children, which is why the stamps are at index 2. The fold
  // and the hole are each followed directly by their kill volume, and the rail comes last.
  ASSERT_EQ(children.size(), 11u);
  EXPECT_EQ(children[2]["prefab"], "Prefabs/Pieces/StampBlock");
  EXPECT_EQ(children[2]["position"], nlohmann::json::array({0.0, 0.0, 0.0}));
  // Width 9 gives 0.75 further down, so scale 1 stands for a width of 12, and 1.667 for about 20,
  // rounded to three decimals.
  EXPECT_EQ(children[2]["scale"], nlohmann::json::array({1.667, 1.0, 1.0}));
  EXPECT_EQ(children[3]["prefab"], "Prefabs/Pieces/WallScale");
  EXPECT_EQ(children[3]["position"], nlohmann::json::array({-4.0, 0.0, 20.0}));
  // A piece that does not stretch has no scale entry at all, not a scale of 1.
  EXPECT_FALSE(children[3].contains("scale"));
  EXPECT_EQ(children[5]["prefab"], "Prefabs/Pieces/WallUp");
  EXPECT_EQ(children[5]["scale"], nlohmann::json::array({0.75, 1.0, 1.0}));
  EXPECT_EQ(children[6]["prefab"], "Prefabs/Pieces/FloorScale");
  EXPECT_EQ(children[6]["position"], nlohmann::json::array({1.0, 0.0, 90.0}));
  // The folding floor carries its length of 30 in the z scale, where a plain floor has it in a
  // component.
  EXPECT_EQ(children[6]["scale"], nlohmann::json::array({1.0, 1.0, 30.0}));
  EXPECT_EQ(children[7]["prefab"], "Prefabs/Pieces/KillVolume");
  EXPECT_EQ(children[8]["prefab"], "Prefabs/Pieces/Hole");
  EXPECT_EQ(children[8]["position"], nlohmann::json::array({0.0, 0.0, 120.0}));
  EXPECT_EQ(children[9]["prefab"], "Prefabs/Pieces/KillVolume");
}

// Walls and fast zones stretch across the floor and carry their type and drive; the gate stands
// where it is put; two folds at once are the double folding floor.
TEST(StageGenerator, PlacesWallsGatesFastZonesAndTheDoubleFold) {
  // The second floor begins at z 50, so the fast zone 5 into it lands at 55. The wall, 15 into the
  // first surface, lands at z 5, and the gate at z 0.
  const ParseResult parsed = ParseStage(
      "wide 60\n  wall type 2 at 15\n  gate at 10 x 4\nfloor 40 width 9\n  fastzone at 5 length 30 speed 15\n"
      "fold 30 folds 2\nrail 20\ngoal\n",
      "s.txt");
  ASSERT_TRUE(parsed.stage) << parsed.error;
  const nlohmann::ordered_json stage = WriteStage(*parsed.stage, 3);
  const auto& children = stage["children"];
  ASSERT_EQ(children.size(), 9u);
  EXPECT_EQ(children[2]["prefab"], "Prefabs/Pieces/Wall");
  EXPECT_EQ(children[2]["position"], nlohmann::json::array({0.0, 0.0, 5.0}));
  EXPECT_EQ(children[2]["scale"], nlohmann::json::array({1.667, 1.0, 1.0}));
  // Descriptions count wall types from 1 and the prefab from 0, so type 2 is written as 1.
  EXPECT_EQ(children[2]["components"][0]["wallType"], 1);
  EXPECT_EQ(children[3]["prefab"], "Prefabs/Pieces/Gate");
  EXPECT_EQ(children[3]["position"], nlohmann::json::array({4.0, 0.0, 0.0}));
  EXPECT_FALSE(children[3].contains("scale"));
  EXPECT_EQ(children[5]["prefab"], "Prefabs/Pieces/FastZone");
  EXPECT_EQ(children[5]["position"], nlohmann::json::array({0.0, 0.0, 55.0}));
  EXPECT_EQ(children[5]["scale"], nlohmann::json::array({0.75, 1.0, 30.0}));
  // The speed becomes the z part of the force, straight along the course, while the length went
  // into the z scale above.
  EXPECT_EQ(children[5]["components"][0]["ForceDirection"], nlohmann::json::array({0.0, 0.0, 15.0}));
  EXPECT_EQ(children[6]["prefab"], "Prefabs/Pieces/FloorScaleDouble");
  EXPECT_EQ(children[7]["prefab"], "Prefabs/Pieces/KillVolume");
}

}  // namespace
}  // namespace stagegen
