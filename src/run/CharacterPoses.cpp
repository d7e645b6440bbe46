#include "run/CharacterPoses.h"

namespace game {
namespace {

using engine::CharacterPose;
using engine::PartMotion;

using glm::vec3;

PartMotion Hold(std::string part, vec3 rotation) { return {.part = std::move(part), .rotation = rotation}; }

PartMotion Swing(std::string part, vec3 rotationSwing, float phase = 0.0f) {
  return {.part = std::move(part), .rotationSwing = rotationSwing, .phase = phase};
}

std::vector<CharacterPose> Poses() {
  return {
      {.name = "Idle",
       .cyclesPerSecond = 0.8f,
       .motions = {{.part = "Body", .positionSwing = {0.0f, 0.02f, 0.0f}},
                   {.part = "ArmL", .rotation = {0, 0, 10}, .rotationSwing = {0, 0, 4}},
                   {.part = "ArmR", .rotation = {0, 0, -10}, .rotationSwing = {0, 0, -4}}}},
      {.name = "Run",
       .cyclesPerSecond = 2.5f,
       .motions = {{.part = "Body", .rotation = {8, 0, 0}, .positionSwing = {0.0f, 0.04f, 0.0f}, .phase = 0.25f},
                   Swing("Head", {4, 0, 0}),
                   Swing("LegL", {40, 0, 0}),
                   Swing("LegR", {40, 0, 0}, 0.5f),
                   Swing("ArmL", {35, 0, 0}, 0.5f),
                   Swing("ArmR", {35, 0, 0})}},
      {.name = "Fly",
       .cyclesPerSecond = 3.0f,
       .motions = {Hold("Body", {15, 0, 0}),
                   {.part = "ArmL", .rotation = {0, 0, 80}, .rotationSwing = {0, 0, 10}},
                   {.part = "ArmR", .rotation = {0, 0, -80}, .rotationSwing = {0, 0, -10}},
                   Hold("LegL", {-20, 0, 0}),
                   Hold("LegR", {20, 0, 0})}},
      {.name = "PreLand",
       .loops = false,
       .motions = {Hold("Body", {-10, 0, 0}), Hold("ArmL", {0, 0, 120}), Hold("ArmR", {0, 0, -120}),
                   Hold("LegL", {-45, 0, 0}), Hold("LegR", {-45, 0, 0})}},
      // Half way into the ball: chin down, knees coming up.
      {.name = "PreRoll",
       .loops = false,
       .duration = 0.3f,
       .next = "Roll",
       .scale = 0.92f,
       .motions = {{.part = "Body", .rotation = {20, 0, 0}, .position = {0.0f, -0.03f, -0.06f}},
                   Hold("Head", {45, 0, 0}), Hold("ArmL", {-45, 0, 0}), Hold("ArmR", {-45, 0, 0}),
                   {.part = "LegL", .rotation = {-90, 0, 0}, .position = {0.0f, -0.03f, 0.0f}},
                   {.part = "LegR", .rotation = {-90, 0, 0}, .position = {0.0f, -0.03f, 0.0f}}}},
      // Curled into a ball round the model's middle (y 0.5), the centre the run turns it about: the
      // legs folded up against the chest (turned about z, so the toes still point forward), the
      // head bowed onto the knees and the arms round the shins; tucked in, it is a little smaller.
      {.name = "Roll",
       .scale = 0.85f,
       .motions = {{.part = "Body", .position = {0.0f, -0.065f, -0.12f}},
                   Hold("Head", {90, 0, 0}), Hold("ArmL", {-90, 0, 0}), Hold("ArmR", {-90, 0, 0}),
                   {.part = "LegL", .rotation = {0, 0, 180}, .position = {0.0f, -0.065f, 0.07f}},
                   {.part = "LegR", .rotation = {0, 0, 180}, .position = {0.0f, -0.065f, 0.07f}}}},
      {.name = "Dead",
       .loops = false,
       .motions = {{.part = "Body", .rotation = {80, 0, 0}, .position = {0.0f, -0.3f, 0.0f}},
                   Hold("Head", {20, 0, 0}), Hold("ArmL", {0, 0, 90}), Hold("ArmR", {0, 0, -90}),
                   Hold("LegL", {0, 0, 30}), Hold("LegR", {0, 0, -30})}},
  };
}

// The game's characters are all there is to animate, so the table is the engine's from the start.
[[maybe_unused]] const bool kInstalled = (engine::PoseTable::Use(CharacterPoses::Table()), true);

}  // namespace

engine::PoseTable CharacterPoses::Table() {
  return {.states = Poses(),
          .triggers = {{"new_run", "Run"}, {"fly", "Fly"}, {"new_preland", "PreLand"},
                       {"new_preroll", "PreRoll"}, {"dead_by_toge", "Dead"}},
          .partNames = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"},
          .middle = kMiddle,
          // The death pose is final: nothing leaves it.
          .finalState = "Dead"};
}

}  // namespace game
