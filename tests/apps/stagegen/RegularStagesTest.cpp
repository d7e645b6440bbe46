#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

Json LoadPrefab(const std::string& path) {
  std::ifstream in(std::string(SNACKROLL_ASSETS_DIR) + "/" + path + ".json");
  return Json::parse(in, nullptr, false);
}

// Every component type and tag in a prefab tree, nested prefabs followed.
void Collect(const Json& node, std::set<std::string>& found) {
  if (!node.is_object()) return;
  if (node.contains("prefab")) Collect(LoadPrefab(node["prefab"].get<std::string>()), found);
  if (node.contains("tag")) found.insert(node["tag"].get<std::string>());
  for (const Json& component : node.value("components", Json::array())) found.insert(component.value("type", ""));
  for (const Json& child : node.value("children", Json::array())) Collect(child, found);
}

// The regular rotation plays every kind of course piece somewhere, so none is built and never met.
TEST(RegularStages, TogetherHoldEveryKindOfCoursePiece) {
  std::set<std::string> found;
  for (int n = 1; n <= 40; ++n) {
    const Json stage = LoadPrefab("Prefabs/Stages/stage_" + std::to_string(n));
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

}  // namespace
