/*
 * Times the physics world directly, without scene objects or components. Course builds a fixed
 * layout and its Frame moves the floors and the ball before stepping the world. One benchmark runs
 * whole frames; the other leaves the course unstepped and sweeps a sphere query along it.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

constexpr float kStep = 0.02f;

// A course in the size of a stage: ~300 static boxes along z, 50 kinematic floors swaying, a
// row of food triggers and one dynamic ball rolling through it all.
struct Course {
  PhysicsWorld world;
  std::vector<BodyHandle> floors;
  BodyHandle ball;
  int frame = 0;

  Course() {
    world.SetGravity({0, -25, 0});
    for (int i = 0; i < 300; ++i) {
      ColliderDesc box;
      box.shape = BoxShape{{10, 1, 4}, {}};
      // Three lanes at x -12, 0 and 12, with a new row every 4 units of z. Box 4 lands in lane 1
      // of row 1, at x 0 and z 4; the last row is at z 396.
      box.pose.position = {static_cast<float>(i % 3) * 12.0f - 12.0f, 0, static_cast<float>(i / 3) * 4.0f};
      box.userId = static_cast<PhysicsUserId>(i);
      world.CreateCollider(box);
    }
    for (int i = 0; i < 50; ++i) {
      BodyDesc body;
      body.isKinematic = true;
      // The floors carry on where the boxes stop, from z 400 to 792.
      body.pose.position = {0, 0, 400.0f + i * 8.0f};
      const BodyHandle floor = world.CreateBody(body);
      ColliderDesc slab;
      slab.shape = BoxShape{{8, 1, 8}, {}};
      slab.body = floor;
      // Boxes use ids 0 to 299, floors 1000 to 1049 and food 2000 to 2099, so the ranges do not
      // overlap.
      slab.userId = 1000 + i;
      world.CreateCollider(slab);
      floors.push_back(floor);
    }
    for (int i = 0; i < 100; ++i) {
      ColliderDesc food;
      food.shape = SphereShape{0.5f, {}};
      food.pose.position = {0, 1.5f, 2.0f + i * 7.0f};
      food.isTrigger = true;
      food.userId = 2000 + i;
      world.CreateCollider(food);
    }
    BodyDesc ballBody;
    ballBody.pose.position = {0, 1.8f, 0};
    ballBody.constraints = kFreezeRotation;
    ball = world.CreateBody(ballBody);
    ColliderDesc sphere;
    sphere.shape = SphereShape{0.5f, {}};
    sphere.scale = glm::vec3(2.5f);
    sphere.body = ball;
    world.CreateCollider(sphere);
  }

  void Frame() {
    ++frame;
    // Runs from -2.5 up to 2.45 in steps of 0.05, then jumps back: frame 50 gives 0, frame 99
    // gives 2.45 and frame 100 gives -2.5.
    const float sway = static_cast<float>(frame % 100) * 0.05f - 2.5f;
    for (std::size_t i = 0; i < floors.size(); ++i) {
      world.MovePosition(floors[i], {sway, 0, 400.0f + static_cast<float>(i) * 8.0f});
    }
    const PhysicsPose pose = world.Pose(ball);
    // 20 units a second over one step, which is 0.4 units forward from where the last step left
    // the ball.
    world.MovePosition(ball, pose.position + glm::vec3(0, 0, 20.0f * kStep));
    world.Step(kStep);
  }
};

void BM_StepCourse(benchmark::State& state) {
  Course course;
  for (auto _ : state) {
    course.Frame();
    benchmark::DoNotOptimize(course.world.Contacts().triggerStay.size());
  }
}
BENCHMARK(BM_StepCourse)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereMagnet(benchmark::State& state) {
  Course course;
  std::vector<PhysicsUserId> found;
  // Room for 64 hits up front, so growth of the list does not enter the timing below that.
  found.reserve(64);
  float z = 0.0f;
  for (auto _ : state) {
    // Moves the query one unit on each time, so successive queries meet different parts of the
    // course; after 601 it starts again at 0.
    z = z > 600.0f ? 0.0f : z + 1.0f;
    benchmark::DoNotOptimize(course.world.OverlapSphere({0, 1.8f, z}, 11.0f, ~0u, found));
  }
}
BENCHMARK(BM_OverlapSphereMagnet)->Unit(benchmark::kMicrosecond);

}  // namespace
