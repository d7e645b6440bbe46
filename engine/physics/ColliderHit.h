#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// A ray's hit as components see it. The collider pointer holds for the current frame.
struct ColliderHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
