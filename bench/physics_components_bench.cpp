/*
 * Measures physics as the game's components use it, through objects, transforms, colliders and
 * listeners, and reports heap allocations beside the times. ComponentCourse boots the engine and
 * builds the stage, and its destructor shuts the engine down, so one course must be gone before
 * the next is made. The benchmarks time a whole application frame, the physics system's step alone
 * and a sphere query.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/SteppingClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "support/AllocationCounter.h"

namespace {

using namespace engine;

// Counts both the start and the continuation of trigger overlaps, but only the start of solid
// collisions. Every piece of food carries one as well as the ball, so dispatch has many listeners
// to serve.
class CountTriggers : public Component, public CollisionListener {
 public:
  long long touches = 0;
  void OnTriggerEnter(Collider&) override { ++touches; }
  void OnTriggerStay(Collider&) override { ++touches; }
  void OnCollisionEnter(const Collision&) override { ++touches; }
};

// A stage-sized course made of components, one fixed step per frame: ~300 static slabs, 50
// floors swaying by their transforms (kinematic), 100 food triggers and the ball pushed forward.
struct ComponentCourse {
  // Plain pointers to objects made through Object::Create; the course never deletes them.
  std::vector<Object*> floors;
  Rigidbody* ball = nullptr;
  CountTriggers* ballListener = nullptr;
  int frame = 0;

  ComponentCourse() {
    // In-memory preferences are put in place before the engine boots, so the run does not depend
    // on stored ones.
    Prefs::Use(std::make_unique<MemoryPrefsBackend>());
    // The clock advances 0.02 s a frame, the same length as the step passed to OnFixedStep below
    // and used in the ball's speed.
    Application::Boot(std::make_unique<SteppingClock>(0.02), false);
    Physics::SetGravity({0, -25, 0});
    for (int i = 0; i < 300; ++i) {
      Object* slab = Object::Create("Slab");
      slab->SetTag("Floor");
      // Three lanes 12 units apart and a row every 4 units: slab 5 is in lane 2 of row 1, at x 12
      // and z 4.
      slab->GetTransform().SetPosition({static_cast<float>(i % 3) * 12.0f - 12.0f, 0, static_cast<float>(i / 3) * 4.0f});
      slab->AddComponent<BoxCollider>()->SetSize({10, 1, 4});
    }
    for (int i = 0; i < 50; ++i) {
      Object* floor = Object::Create("Moving");
      floor->GetTransform().SetPosition({0, 0, 400.0f + static_cast<float>(i) * 8.0f});
      floor->AddComponent<Rigidbody>()->SetIsKinematic(true);
      floor->AddComponent<BoxCollider>()->SetSize({8, 1, 8});
      floors.push_back(floor);
    }
    for (int i = 0; i < 100; ++i) {
      Object* food = Object::Create("Food");
      food->SetTag("Food");
      food->GetTransform().SetPosition({0, 1.5f, 2.0f + static_cast<float>(i) * 7.0f});
      auto* sphere = food->AddComponent<SphereCollider>();
      sphere->SetIsTrigger(true);
      food->AddComponent<CountTriggers>();
    }
    Object* player = Object::Create("Ball");
    player->SetTag("Player");
    player->GetTransform().SetPosition({0, 1.8f, 0});
    player->GetTransform().SetLocalScale(glm::vec3(2.5f));
    ball = player->AddComponent<Rigidbody>();
    ball->SetConstraints(kFreezeRotation);
    player->AddComponent<SphereCollider>();
    ballListener = player->AddComponent<CountTriggers>();
  }
  ~ComponentCourse() { Application::Shutdown(); }

  // The moves come first, so the frame that follows simulates the new positions.
  void Frame() {
    MoveFloorsAndBall();
    Application::RunFrame();
  }

  void MoveFloorsAndBall() {
    ++frame;
    // A sawtooth from -2.5 to 2.45 that repeats every 100 frames.
    const float sway = static_cast<float>(frame % 100) * 0.05f - 2.5f;
    for (std::size_t i = 0; i < floors.size(); ++i) {
      // Set through the transform and not the body, so physics has to pick up 50 changed
      // transforms on each step.
      floors[i]->GetTransform().SetPosition({sway, 0, 400.0f + static_cast<float>(i) * 8.0f});
    }
    // 20 units a second for 0.02 s is 0.4 units a step; the second factor has to match the clock's
    // step for the speed to hold.
    ball->MovePosition(ball->Position() + glm::vec3(0, 0, 20.0f * 0.02f));
  }
};

void BM_ComponentCourseFrame(benchmark::State& state) {
  ComponentCourse course;
  for (int i = 0; i < 200; ++i) course.Frame();  // warm: every pair cache and report list in place
  // The counter is a running total, so it is read after the warm-up and subtracted at the end;
  // allocations made while building the course do not count.
  const long long before = bench_support::Allocations();
  long long frames = 0;
  for (auto _ : state) {
    course.Frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(frames > 0 ? frames : 1);
  // The total since the course was built, so it includes the 200 warm-up frames.
  state.counters["contacts"] = static_cast<double>(course.ballListener->touches);
}
BENCHMARK(BM_ComponentCourseFrame)->Unit(benchmark::kMicrosecond);

// The physics part of a frame alone: transform sync, the step, pose write-back and dispatch.
void BM_ComponentCoursePhysicsStep(benchmark::State& state) {
  ComponentCourse course;
  // Warmed with full frames, although the loop below calls the physics system directly.
  for (int i = 0; i < 200; ++i) course.Frame();
  PhysicsSystem& physics = PhysicsSystem::Get();
  const long long before = bench_support::Allocations();
  long long steps = 0;
  for (auto _ : state) {
    // Part of the timed work: without it the floors would stand still and the transform sync would
    // have nothing new to carry over.
    course.MoveFloorsAndBall();
    // The two calls go in this order, the step first and then its follow-up, with no other system
    // run between them.
    physics.OnFixedStep(0.02f);
    physics.OnAfterFixedStep();
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(steps > 0 ? steps : 1);
}
BENCHMARK(BM_ComponentCoursePhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_ComponentOverlapSphere(benchmark::State& state) {
  ComponentCourse course;
  // One full frame before the queries, so they run against a course that has been through a step.
  course.Frame();
  std::vector<Collider*> found;
  found.reserve(64);
  // An untimed query first, so anything allocated on first use falls before the count starts.
  Physics::OverlapSphere({0, 1.8f, 0}, 11.0f, Physics::kAllLayers, found);
  const long long before = bench_support::Allocations();
  long long queries = 0;
  float z = 0.0f;
  for (auto _ : state) {
    // Sweeps along the course one unit a query and wraps after 601, so the number of hits varies.
    z = z > 600.0f ? 0.0f : z + 1.0f;
    benchmark::DoNotOptimize(Physics::OverlapSphere({0, 1.8f, z}, 11.0f, Physics::kAllLayers, found));
    ++queries;
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(queries > 0 ? queries : 1);
}
BENCHMARK(BM_ComponentOverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
