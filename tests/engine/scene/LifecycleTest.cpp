/*
 * Checks the order and timing of component hooks by having test components append to a shared
 * journal and comparing it after each step. Recorder logs the bare hook name, while Named and the
 * types built on it add their own name, so order across objects can be checked too. LifecycleTest
 * empties the journal before a test, and Take() empties it again as it reads, so an expectation
 * covers just the steps since the last read. Time moves through AdvanceFrames, which shows which
 * hooks run at once and which wait for a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
 public:
  void Awake() override { journal.push_back("Awake"); }
  void OnEnable() override { journal.push_back("OnEnable"); }
  void Start() override { journal.push_back("Start"); }
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void OnDisable() override { journal.push_back("OnDisable"); }
  void OnDestroy() override { journal.push_back("OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, HooksRunInOrderThroughAddActivateDeactivateDestroy) {
  using Steps = std::vector<std::string>;
  Object* object = Object::Create("Recorded");
  // The object is active, so AddComponent itself runs Awake and OnEnable; Start stays pending
  // until a frame runs.
  object->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Steps{"Awake", "OnEnable"}));
  AdvanceFrames(2);
  EXPECT_EQ(Take(), (Steps{"Start", "Update", "LateUpdate", "Update", "LateUpdate"}));
  object->SetActive(false);
  AdvanceFrames(1);
  EXPECT_EQ(Take(), (Steps{"OnDisable"}));
  object->SetActive(true);
  EXPECT_EQ(Take(), (Steps{"OnEnable"})) << "Awake and Start run only once";
  Destroy(object);
  EXPECT_EQ(Take(), Steps{}) << "destroy waits for the end of the frame";
  // The object stays live through its last frame, so Update and LateUpdate still come before the
  // two teardown hooks.
  AdvanceFrames(1);
  EXPECT_EQ(Take(), (Steps{"Update", "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
  using Steps = std::vector<std::string>;
  Object* parent = Object::Create("Parent");
  Object* child = Object::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  AdvanceFrames(1);
  EXPECT_EQ(Take(), Steps{});
  EXPECT_FALSE(child->ActiveInHierarchy());
  parent->SetActive(true);
  // No frame runs after the activation, so Start is not in the list yet.
  EXPECT_EQ(Take(), (Steps{"Awake", "OnEnable"}));
}

TEST_F(LifecycleTest, NeverActivatedComponentIsDestroyedWithoutHooks) {
  Object* object = Object::Create("Dormant");
  object->SetActive(false);
  object->AddComponent<Recorder>();
  // OnDestroy pairs with Awake: a component that never woke gets neither.
  DestroyImmediate(object);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
  using Steps = std::vector<std::string>;
  Object* object = Object::Create("Object");
  auto* recorder = object->AddComponent<Recorder>();
  recorder->SetEnabled(false);
  AdvanceFrames(1);
  // Start is missing because the component was disabled before its first frame; it stays owed and
  // runs after the later OnEnable.
  EXPECT_EQ(Take(), (Steps{"Awake", "OnEnable", "OnDisable"}));
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  recorder->SetEnabled(true);
  AdvanceFrames(1);
  EXPECT_EQ(Take(), (Steps{"OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Object* object = Object::Create("Object");
  auto* recorder = object->AddComponent<Recorder>();
  Ref<Recorder> ref(recorder);
  Destroy(recorder);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  AdvanceFrames(1);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "OnDestroy");
}

// Journal lines carry the component's name, so the order across components shows.
class Named : public Component {
 public:
  std::string name;
  void Start() override { journal.push_back(name + ".Start"); }
};
class Ticking : public Named {
 public:
  void Update() override { journal.push_back(name + ".Update"); }
};
// Declares no Update of its own, to check that one inherited from an intermediate base still gets
// the component updated.
class TickingByInheritance : public Ticking {};
// Wakes another ticking component from its Start, in the middle of a pass.
class Spawner : public Named {
 public:
  void Start() override {
    Named::Start();
    Object::Create("Late")->AddComponent<Ticking>()->name = "late";
  }
};

template <typename T>
T* Make(const std::string& name) {
  // AddComponent has already run Awake by the time the name is set, so hooks that log the name
  // must run later, as Start does.
  T* component = Object::Create(name)->AddComponent<T>();
  component->name = name;
  return component;
}

TEST_F(LifecycleTest, StartRunsInWakeOrderBetweenOtherComponentsUpdates) {
  using Steps = std::vector<std::string>;
  Make<Ticking>("a");
  Make<Named>("b");
  Make<TickingByInheritance>("c");
  Make<Spawner>("d");
  Make<Ticking>("off")->SetEnabled(false);
  AdvanceFrames(1);
  // Named has no Update, so b and d add just a Start. The late component misses this frame's
  // update pass yet still starts within the frame, which is why late.Start comes last without a
  // late.Update.
  EXPECT_EQ(Take(), (Steps{"a.Start", "a.Update", "b.Start", "c.Start", "c.Update", "d.Start", "late.Start"}))
      << "one woken during a pass waits for the next pass, which starts it";
  AdvanceFrames(1);
  EXPECT_EQ(Take(), (Steps{"a.Update", "c.Update", "late.Update"}));
  FindObject("off")->GetComponent<Ticking>()->SetEnabled(true);
  AdvanceFrames(1);
  // The off component was created before d spawned late, so it updates between c and late although
  // it started two frames after late.
  EXPECT_EQ(Take(), (Steps{"off.Start", "a.Update", "c.Update", "off.Update", "late.Update"}))
      << "one enabled late starts in the frame's first pass (its fixed step) and updates in its place";
}

}  // namespace
}  // namespace engine
