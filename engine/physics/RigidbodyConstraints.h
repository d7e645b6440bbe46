#pragma once
#include <glm/vec3.hpp>

namespace engine {

// Frozen axes as the numeric flags stage and scene data use: 116 freezes vertical motion and all
// rotation, 112 all rotation, 4 vertical motion only.
enum RigidbodyConstraints : int {
  kConstraintsNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// 1 on every axis that may move, 0 on frozen ones; multiply velocities and forces by it.
inline glm::vec3 LinearFactor(int constraints) {
  return {(constraints & kFreezePositionX) ? 0.0f : 1.0f, (constraints & kFreezePositionY) ? 0.0f : 1.0f,
          (constraints & kFreezePositionZ) ? 0.0f : 1.0f};
}

inline glm::vec3 AngularFactor(int constraints) {
  return {(constraints & kFreezeRotationX) ? 0.0f : 1.0f, (constraints & kFreezeRotationY) ? 0.0f : 1.0f,
          (constraints & kFreezeRotationZ) ? 0.0f : 1.0f};
}

}  // namespace engine
