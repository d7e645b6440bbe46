/*
 * Writes small JSON prefabs into a test asset folder, loads them through Resources and checks the
 * resulting object trees, the error lines and the cache. Plate and Course are sample components
 * whose Visit methods name the fields that JSON may set. One test goes the other way, writing a
 * tree built in code and parsing it back, and the last one plugs a loader for another asset type
 * into Resources. LogCapture counts error lines, so a load that succeeds but complains is noticed
 * as well.
 */
#include "engine/scene/PrefabLoader.h"
#include "engine/scene/PrefabWriter.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "support/AssetFolder.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

enum class Lane { Left = 0, Middle = 1, Right = 2 };

class Plate : public Component {
 public:
  float multiplier = 1.0f;
  Color color;
  // The strings are the JSON keys, so renaming one breaks the prefabs below: a key that no Field
  // call names is reported as an unknown field.
  void Visit(FieldVisitor& visitor) override {
    visitor.Field("multiplier", multiplier);
    visitor.Field("color", color);
  }
};
// Makes the type name usable as "type" in JSON; a name without a registration, such as Teleporter
// below, makes the whole load fail.
REGISTER_COMPONENT(Plate);

class Course : public Component {
 public:
  int length = 0;
  bool looping = false;
  std::string title;
  glm::vec2 size{0.0f};
  glm::vec3 offset{0.0f};
  glm::vec4 margin{0.0f};
  // glm takes w first, so this is the identity rotation. The JSON below gives the field as three
  // Euler angles in degrees instead.
  glm::quat turn{1, 0, 0, 0};
  Lane lane = Lane::Left;
  AnimationCurve speed;
  // In JSON a reference is a path from the prefab's root, such as "Goals/Goal x5"; for a component
  // reference the path names the object that carries the component.
  Ref<Object> finish;
  Ref<Plate> firstPlate;
  std::vector<Ref<Plate>> plates;
  std::vector<int> marks;
  void Visit(FieldVisitor& visitor) override {
    visitor.Field("length", length);
    visitor.Field("looping", looping);
    visitor.Field("title", title);
    visitor.Field("size", size);
    visitor.Field("offset", offset);
    visitor.Field("margin", margin);
    visitor.Field("turn", turn);
    visitor.Field("lane", lane);
    visitor.Field("speed", speed);
    visitor.Field("finish", finish);
    visitor.Field("firstPlate", firstPlate);
    visitor.Field("plates", plates);
    visitor.Field("marks", marks);
  }
};
REGISTER_COMPONENT(Course);

class PrefabTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    UseAssets(assets.Path());
    assets.Write("Prefabs/Goal.json", R"({
      "name": "Goal", "tag": "Goal", "layer": 3, "position": [0, 1, 2],
      "components": [{"type": "Plate", "multiplier": 2.0, "color": [1, 0, 0]}]
    })");
  }
  testing_support::AssetFolder assets;
};

TEST_F(PrefabTest, TreeFieldsReferencesAndNestedPrefabsLoad) {
  // Goal x2 overrides just the nested prefab's name, while Goal x5 also replaces its position and
  // multiplier. Both sit under the inactive Goals, so the references have to resolve to inactive
  // objects too.
  assets.Write("Prefabs/Stage.json", R"({
    "name": "Stage", "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [{
      "type": "Course", "length": 40, "looping": true, "title": "first",
      "size": [1, 2], "offset": [1, 2, 3], "margin": [1, 2, 3, 4], "turn": [0, 0, 90], "lane": 2,
      "speed": [[0, 0], [1, 10, 0, 0]], "finish": "Goals/Goal x5",
      "firstPlate": "Goals/Goal x2", "plates": ["Goals/Goal x2", "Goals/Goal x5", null], "marks": [1, 2]
    }],
    "children": [{
      "name": "Goals", "active": false,
      "children": [
        {"prefab": "Prefabs/Goal", "name": "Goal x2"},
        {"prefab": "Prefabs/Goal", "name": "Goal x5", "position": [0, 0, 9],
         "components": [{"type": "Plate", "multiplier": 5.0}]}
      ]
    }]
  })");
  LogCapture log;
  const std::shared_ptr<Object> stage = Resources::Load<Object>("Prefabs/Stage");
  ASSERT_TRUE(stage);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  // Loading yields a template that later loads share, so the field checks below work on a copy
  // made by Instantiate.
  EXPECT_EQ(stage->GetResidence(), Residence::Template);
  EXPECT_EQ(Resources::Load<Object>("Prefabs/Stage"), stage) << "cached";

  Object* made = Instantiate(*stage);
  const auto* course = made->GetComponent<Course>();
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->length, 40);
  EXPECT_TRUE(course->looping);
  EXPECT_EQ(course->title, "first");
  EXPECT_EQ(course->size, glm::vec2(1, 2));
  EXPECT_EQ(course->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(course->margin, glm::vec4(1, 2, 3, 4));
  EXPECT_NEAR(EulerFromQuaternion(course->turn).z, 90.0f, 1e-3);
  EXPECT_EQ(course->lane, Lane::Right);
  // The keys put value 0 at time 0 and value 10 at time 1, and the curve is halfway between them,
  // at 5, at time 0.5.
  EXPECT_FLOAT_EQ(course->speed.Evaluate(0.5f), 5.0f);
  EXPECT_EQ(course->marks, (std::vector<int>{1, 2}));
  EXPECT_NEAR(made->GetTransform().EulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(made->GetTransform().LocalScale(), glm::vec3(2));

  Transform* two = made->GetTransform().Find("Goals/Goal x2");
  Transform* five = made->GetTransform().Find("Goals/Goal x5");
  ASSERT_TRUE(two && five);
  EXPECT_FALSE(two->GetObject().ActiveInHierarchy());
  EXPECT_EQ(two->GetObject().Tag(), "Goal");
  EXPECT_EQ(two->LocalPosition(), glm::vec3(0, 1, 2));
  EXPECT_EQ(five->LocalPosition(), glm::vec3(0, 0, 9)) << "override";
  EXPECT_EQ(five->GetObject().Components().size(), 1u) << "override edits the nested component";
  EXPECT_FLOAT_EQ(five->GetObject().GetComponent<Plate>()->multiplier, 5.0f);
  EXPECT_FLOAT_EQ(two->GetObject().GetComponent<Plate>()->multiplier, 2.0f);
  // Three numbers are enough for a color: alpha, left out in the JSON, becomes 1.
  EXPECT_EQ(two->GetObject().GetComponent<Plate>()->color, (Color{1, 0, 0, 1}));

  EXPECT_EQ(course->finish.Get(), &five->GetObject()) << "references point into the clone";
  EXPECT_EQ(course->firstPlate.Get(), two->GetObject().GetComponent<Plate>());
  // The null entry keeps its slot, which gives 3 elements, and the indexing below relies on that
  // size.
  ASSERT_EQ(course->plates.size(), 3u);
  EXPECT_EQ(course->plates[1].Get(), five->GetObject().GetComponent<Plate>());
  EXPECT_TRUE(course->plates[2] == nullptr);
}

TEST_F(PrefabTest, BrokenPrefabsFailWithOneLineNamingTheFile) {
  assets.Write("Prefabs/BadJson.json", R"({"name": "Oops", )");
  assets.Write("Prefabs/UnknownType.json", R"({"name": "X", "components": [{"type": "Teleporter"}]})");
  assets.Write("Prefabs/MissingNested.json", R"({"name": "X", "children": [{"prefab": "Prefabs/Nowhere"}]})");
  assets.Write("Prefabs/SelfNested.json", R"({"name": "X", "children": [{"prefab": "Prefabs/SelfNested"}]})");
  // The child's name is unusable here, so the error path calls it "Object", just as it does for a
  // child with no name at all.
  assets.Write("Prefabs/ListName.json", R"({"name": "X", "children": [{"name": [1]}]})");
  // The path is a std::string because one case is built at run time: 300 letters, beyond the 255
  // that common file systems allow in a name, must still end as a plain missing asset.
  const struct {
    std::string path;
    const char* text;
  } cases[] = {
      {"Prefabs/Missing", "no asset \"Prefabs/Missing\""},
      {"Prefabs/BadJson", "BadJson.json: the file is not valid JSON"},
      {"Prefabs/UnknownType", "UnknownType.json: unknown component type \"Teleporter\" at \"X\""},
      {"Prefabs/MissingNested", "nested prefab \"Prefabs/Nowhere\" at \"X/Object\" could not be loaded"},
      {"Prefabs/SelfNested", "contains itself"},
      {"Prefabs/ListName", "ListName.json: \"name\" at \"X/Object\" expects a text"},
      {"../outside", "is not a path inside the assets folder"},
      {"Prefabs/" + std::string(300, 'Q'), "no asset"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Object>(c.path), nullptr) << c.path;
    EXPECT_TRUE(log.Contains(c.text)) << c.path;
    // A nested failure adds the outer file's line to the inner one's.
    const bool nested = std::string_view(c.path).find("Nested") != std::string_view::npos;
    // The flag comes from the file name: MissingNested and SelfNested expect 2 lines and the
    // others 1, so a new case needs "Nested" in its name exactly when it fails through a nested
    // prefab.
    EXPECT_EQ(log.CountAt(LogLevel::Error), nested ? 2 : 1) << c.path;
  }
}

TEST_F(PrefabTest, BadFieldsKeepTheirDefaultsAndTheRestLoads) {
  assets.Write("Prefabs/Sloppy.json", R"({
    "name": "Sloppy", "colour": "red",
    "components": [{"type": "Course", "length": "long", "title": "kept", "lenght": 3,
                    "offset": [1, 2], "finish": "Nowhere", "firstPlate": ""}]
  })");
  LogCapture log;
  const std::shared_ptr<Object> sloppy = Resources::Load<Object>("Prefabs/Sloppy");
  ASSERT_TRUE(sloppy);
  const auto* course = sloppy->GetComponent<Course>();
  EXPECT_EQ(course->length, 0);
  EXPECT_EQ(course->title, "kept");
  EXPECT_EQ(course->offset, glm::vec3(0));
  EXPECT_TRUE(course->finish == nullptr);
  EXPECT_TRUE(course->firstPlate == nullptr) << "the root has no Plate";
  // Six in all: the unknown key colour, the unknown field lenght, the wrong values for length and
  // offset, and the two references that do not resolve. None of them stops the load.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 6);
  EXPECT_TRUE(log.Contains("unknown key \"colour\" at \"Sloppy\""));
  EXPECT_TRUE(log.Contains("field \"length\" of \"Course\" at \"Sloppy\" expects an integer"));
  EXPECT_TRUE(log.Contains("unknown field \"lenght\" on \"Course\" at \"Sloppy\""));
  EXPECT_TRUE(log.Contains("field \"offset\" of \"Course\" at \"Sloppy\" expects a list of 3 numbers"));
  EXPECT_TRUE(log.Contains("reference \"Nowhere\" at \"Sloppy\" names no object"));
  EXPECT_TRUE(log.Contains("reference \"\" at \"Sloppy\" names an object without the expected component"));
  for (const CapturedLine& line : log.Lines()) EXPECT_NE(line.text.find("Sloppy.json"), std::string::npos);
}

TEST_F(PrefabTest, WrittenTreesReadBackTheSame) {
  std::unique_ptr<Object> root = Object::CreateTemplate("Root");
  root->GetTransform().SetLocalEulerAngles({10, 20, 30});
  std::unique_ptr<Object> child = Object::CreateTemplate("Child");
  // Taken before the move below, which empties the unique_ptr but leaves the object at its
  // address; plate stays valid for the same reason.
  Object* childObject = child.get();
  Plate* plate = childObject->AddComponent<Plate>();
  plate->multiplier = 3.0f;
  root->GetTransform().AdoptChild(std::move(child));
  Course* course = root->AddComponent<Course>();
  course->speed = AnimationCurve::EaseInOut(0, 1, 2, 3);
  course->firstPlate = plate;
  course->plates = {plate, nullptr};
  // Differs from the default Left, so a lane lost in writing or reading would show.
  course->lane = Lane::Middle;

  const nlohmann::json written = PrefabWriter::Write(*root);
  LogCapture log;
  std::unique_ptr<Object> read = PrefabLoader::Parse(written, "round trip");
  ASSERT_TRUE(read);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  // Compares JSON with JSON exactly, so whatever the writer puts out must survive the trip
  // unchanged, the root's rotation included.
  EXPECT_EQ(PrefabWriter::Write(*read), written);
  const auto* readCourse = read->GetComponent<Course>();
  // The reference must lead to the Plate in the newly read tree, not to the one it was written
  // from.
  EXPECT_EQ(readCourse->firstPlate.Get(), read->GetTransform().Find("Child")->GetObject().GetComponent<Plate>());
  EXPECT_EQ(readCourse->speed, course->speed);
  EXPECT_EQ(readCourse->lane, Lane::Middle);
}

struct Note {
  std::string text;
};

TEST_F(PrefabTest, OtherSubsystemsRegisterLoadersAndLoadAllWalksFolders) {
  // Ignores the file's content and keeps its stem, so the text alone tells which file was loaded.
  Resources::AddLoader<Note>({".txt"}, [](const std::filesystem::path& file, std::string_view) {
    return std::make_shared<Note>(Note{file.stem().string()});
  });
  // Written out of alphabetical order, so that the sorted result cannot come from creation order.
  assets.Write("Audio/SE/b_hit.txt", "");
  assets.Write("Audio/SE/a_eat.txt", "");
  assets.Write("Audio/SE/deep/c_goal.txt", "");
  // This test registers no loader for .md, so the file is left out and the count stays at 3.
  assets.Write("Audio/SE/readme.md", "");
  const auto notes = Resources::LoadAll<Note>("Audio/SE");
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0]->text, "a_eat");
  EXPECT_EQ(notes[1]->text, "b_hit");
  EXPECT_EQ(notes[2]->text, "c_goal");
  // LoadAll and Load share one cache, so a single load returns the same pointer.
  EXPECT_EQ(Resources::Load<Note>("Audio/SE/a_eat"), notes[0]);
}

}  // namespace
}  // namespace engine
