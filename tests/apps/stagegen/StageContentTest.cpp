#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "profile/UserData.h"
#include "run/StageChoice.h"
#include "support/FreshProfile.h"

namespace {

using Json = nlohmann::json;

Json LoadPrefab(const std::string& path) {
  std::ifstream in(std::string(SNACKROLL_ASSETS_DIR) + "/" + path + ".json");
  return Json::parse(in, nullptr, false);
}

Json LoadStage(int number) { return LoadPrefab("Prefabs/Stages/stage_" + std::to_string(number)); }

// Every component type and tag in a prefab tree, nested prefabs followed.
void Collect(const Json& node, std::set<std::string>& found) {
  if (!node.is_object()) return;
  if (node.contains("prefab")) Collect(LoadPrefab(node["prefab"].get<std::string>()), found);
  if (node.contains("tag")) found.insert(node["tag"].get<std::string>());
  for (const Json& component : node.value("components", Json::array())) found.insert(component.value("type", ""));
  for (const Json& child : node.value("children", Json::array())) Collect(child, found);
}

// What the ball rolls on or falls into; everything else on a stage is met on the way.
bool IsSurface(const std::string& prefab) {
  static const std::set<std::string> surfaces = {
      "Prefabs/Pieces/Floor", "Prefabs/Pieces/WideFloor",  "Prefabs/Pieces/Rail",
      "Prefabs/Pieces/JumpPlatform", "Prefabs/Pieces/FloorScale", "Prefabs/Pieces/FloorScaleDouble",
      "Prefabs/Pieces/Hole",  "Prefabs/Pieces/KillVolume"};
  return surfaces.contains(prefab);
}

int CountOf(const Json& stage, const std::set<std::string>& prefabs) {
  int count = 0;
  for (const Json& child : stage["children"]) count += prefabs.contains(child.value("prefab", "")) ? 1 : 0;
  return count;
}

int Keys(int stage) { return CountOf(LoadStage(stage), {"Prefabs/Pieces/ItemKey"}); }
int Magnets(int stage) { return CountOf(LoadStage(stage), {"Prefabs/Pieces/ItemMagnet"}); }
int Rampages(int stage) { return CountOf(LoadStage(stage), {"Prefabs/Pieces/ItemOniMode"}); }

// The course alone: its surfaces in order, where they are and how they are set.
Json Course(const Json& stage) {
  Json course = Json::array();
  for (const Json& child : stage["children"]) {
    if (IsSurface(child.value("prefab", ""))) course.push_back({child["prefab"], child["position"], child.value("scale", Json()), child.value("components", Json())});
  }
  return course;
}

// The regular rotation plays every kind of course piece somewhere, so none is built and never met.
TEST(RegularStages, TogetherHoldEveryKindOfCoursePiece) {
  std::set<std::string> found;
  for (int n = 1; n <= 40; ++n) {
    const Json stage = LoadStage(n);
    ASSERT_FALSE(stage.is_discarded()) << "stage " << n;
    Collect(stage, found);
  }
  const char* pieces[] = {
      // by component
      "StageConfig", "Rail", "Floor", "FloorScale", "WallScale", "WallUp", "StampBlock", "HoleManager",
      "HoleTrigger", "Wall", "GimickTrigger", "FastZone", "Food", "Gem", "ItemObject", "HintObject", "Rotate",
      // by the tag the ball knows them by
      "Block", "Toge", "TogeRed", "TogeSilver", "TogeBaby", "Tunnel", "JumpPlatform", "HOLE", "FloorGameOver"};
  for (const char* piece : pieces) EXPECT_TRUE(found.contains(piece)) << piece << " is in none of stages 1 to 40";
}

// The ball starts at z 0 and only rolls forward: whatever stands behind it is never met.
TEST(AllStages, NothingToMeetStandsBehindTheStart) {
  int stages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(SNACKROLL_ASSETS_DIR) + "/Prefabs/Stages")) {
    const Json stage = Json::parse(std::ifstream(entry.path()), nullptr, false);
    ASSERT_FALSE(stage.is_discarded()) << entry.path();
    ++stages;
    for (const Json& child : stage["children"]) {
      const std::string prefab = child.value("prefab", "");
      if (prefab.empty() || IsSurface(prefab)) continue;  // the tutorial hand has no prefab
      EXPECT_GE(child["position"][2].get<double>(), 0.0) << entry.path().filename() << ": " << child["name"];
    }
  }
  EXPECT_GT(stages, 0);
}

class PlayedStages : public support::FreshProfile {};

// Three keys open the chest room: one who takes them all gets there within any six stages played
// in a row, bonus and jump stages among them. Taking every bonus offer is the sparsest order (a
// declined offer skips the keyless bonus stage); 300 runs go round the rotation of 40 several times.
TEST_F(PlayedStages, EverySixInARowHoldThreeKeys) {
  std::vector<int> played;
  std::map<int, int> keys;
  for (int run = 0; run < 300; ++run) {
    const game::StageChoice choice = game::StageChooser::Choose(game::StageChooser::FromProfile());
    played.push_back(choice.number);
    if (!keys.contains(choice.number)) keys[choice.number] = Keys(choice.number);
    game::UserData::AdvanceStage(choice.isBonusStage);
  }
  for (std::size_t first = 0; first + 6 <= played.size(); ++first) {
    int held = 0;
    for (std::size_t i = first; i < first + 6; ++i) held += keys[played[i]];
    EXPECT_GE(held, 3) << "stages " << played[first] << " to " << played[first + 5] << " from run " << first + 1;
  }
}

TEST(RegularStages, EveryThreeInARowFromTheThirdHoldAMagnetAndARampageItem) {
  for (int first = 3; first + 2 <= 40; ++first) {
    int magnets = 0;
    int rampages = 0;
    for (int n = first; n < first + 3; ++n) {
      magnets += Magnets(n);
      rampages += Rampages(n);
    }
    EXPECT_GE(magnets, 1) << "stages " << first << " to " << first + 2;
    EXPECT_GE(rampages, 1) << "stages " << first << " to " << first + 2;
  }
}

// Moving the snacks about does not make a new course: the surfaces themselves differ.
TEST(BonusAndJumpStages, EachIsACourseOfItsOwn) {
  for (const auto& [from, to] : {std::pair{101, 104}, std::pair{41, 46}}) {
    for (int a = from; a <= to; ++a) {
      for (int b = a + 1; b <= to; ++b) EXPECT_NE(Course(LoadStage(a)), Course(LoadStage(b))) << a << " and " << b;
    }
  }
}

}  // namespace
