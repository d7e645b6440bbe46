/*
 * Loads model prefabs through the engine's resource lookup, instantiates them in the fixture's
 * scene and checks what they contain. The first test finds its prefabs by walking the directory on
 * disk, while the others build paths from the name tables in Define or name a prefab outright. So
 * a broken file shows up in the walk, and a table entry with no file shows up in the lookups.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Define.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogLevel;

class ModelPrefabsTest : public testing_support::EngineFixture {};

// Turns each .json file at any depth under Prefabs/Models into a key for Resources::Load: relative
// to the root, without extension, with forward slashes on every platform.
// Prefabs/Models/Course/Plate.json under the root becomes "Prefabs/Models/Course/Plate". The
// directory iterator promises no order, so callers must not rely on one, and it throws if the
// directory does not exist.
std::vector<std::string> ModelPaths() {
  std::vector<std::string> paths;
  const std::filesystem::path root = engine::Resources::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs/Models")) {
    if (entry.path().extension() != ".json") continue;
    paths.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
  }
  return paths;
}

TEST_F(ModelPrefabsTest, EveryModelLoadsAndRunsWithoutAnErrorLine) {
  // Opened before the first load, so that lines logged while loading count as well as those from
  // the frames below.
  engine::LogCapture log;
  const std::vector<std::string> paths = ModelPaths();
  // With no paths the loop would do nothing and the test would pass without having checked a
  // model.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto prefab = engine::Resources::Load<engine::Object>(path);
    ASSERT_TRUE(prefab) << path;
    engine::Instantiate(*prefab);
  }
  // The instances share one scene for these three frames, so errors raised by updating them, not
  // just by loading, reach the capture.
  AdvanceFrames(3);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
}

TEST_F(ModelPrefabsTest, EverySkinAndFoodHasItsModel) {
  for (std::string_view name : game::Define::PlayerPrefabName) {
    const std::string path = "Prefabs/Models/Chara/" + std::string(name);
    EXPECT_TRUE(engine::Resources::Load<engine::Object>(path)) << path;
    // A skin needs two prefabs under one name, the posed character and its "_ragdoll" twin.
    EXPECT_TRUE(engine::Resources::Load<engine::Object>(path + "_ragdoll")) << path;
  }
  for (std::string_view name : game::Define::FoodPrefabsName) {
    EXPECT_TRUE(engine::Resources::Load<engine::Object>("Prefabs/Models/Foods/" + std::string(name))) << name;
  }
}

TEST_F(ModelPrefabsTest, CharactersCarryTheAnimatedPartsAndRagdollsCarryThemLoose) {
  for (std::string_view name : game::Define::PlayerPrefabName) {
    const std::string path = "Prefabs/Models/Chara/" + std::string(name);
    engine::Object& character = *engine::Instantiate(*engine::Resources::Load<engine::Object>(path));
    EXPECT_NE(character.GetComponent<engine::Animator>(), nullptr) << name;
    engine::Object& ragdoll = *engine::Instantiate(*engine::Resources::Load<engine::Object>(path + "_ragdoll"));
    EXPECT_EQ(ragdoll.GetComponent<engine::Animator>(), nullptr) << name;
    // Head and arms ride on the body so a body pose carries them; in the ragdoll every part is loose.
    const std::pair<const char*, const char*> parts[] = {{"Body", "Body"},          {"Body/Head", "Head"},
                                                         {"Body/ArmL", "ArmL"},     {"Body/ArmR", "ArmR"},
                                                         {"LegL", "LegL"},          {"LegR", "LegR"}};
    for (const auto& [posed, loose] : parts) {
      EXPECT_NE(character.GetTransform().Find(posed), nullptr) << name << " " << posed;
      EXPECT_NE(ragdoll.GetTransform().Find(loose), nullptr) << name << " ragdoll " << loose;
    }
  }
}

// The plate carries no text of its own: a default text would show on every plate. Its label is a
// model apart, empty until the plate's multiplier is written into it.
TEST_F(ModelPrefabsTest, PlateLabelIsAModelApartAndStartsEmpty) {
  engine::Object& plate = *engine::Instantiate(*engine::Resources::Load<engine::Object>("Prefabs/Models/Course/Plate"));
  EXPECT_TRUE(plate.GetComponentsInChildren<engine::TextMesh>(true).empty());
  engine::Object& label = *engine::Instantiate(*engine::Resources::Load<engine::Object>("Prefabs/Models/Course/PlateLabel"));
  const auto* text = label.GetComponentInChildren<engine::TextMesh>(true);
  // An assertion rather than an expectation, because the next line dereferences the pointer.
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->Text().empty());
}

}  // namespace
