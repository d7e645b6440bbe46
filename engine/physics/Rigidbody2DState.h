#pragma once
#include <glm/vec2.hpp>

namespace engine {

// What a 2D body holds for the pause and resume utilities, which store it and write it back.
// The engine runs no 2D simulation; nothing moves these values on its own.
struct Rigidbody2DState {
  glm::vec2 velocity{0.0f};
  float angularVelocity = 0.0f;  // degrees per second
  bool isKinematic = false;
};

}  // namespace engine
