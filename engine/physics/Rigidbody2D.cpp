/*
 * Advances the transform directly from the stored velocities, one fixed step at a time; a
 * kinematic body keeps its velocities but is not moved by them.
 */
#include "engine/physics/Rigidbody2D.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::Visit(FieldVisitor& visitor) {
  visitor.Field("velocity", state_.velocity);
  visitor.Field("angularVelocity", state_.angularVelocity);
  visitor.Field("isKinematic", state_.isKinematic);
}

void Rigidbody2D::FixedUpdate() {
  if (state_.isKinematic) return;
  const float dt = Time::FixedDeltaTime();
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + glm::vec3(state_.velocity * dt, 0.0f));
  if (state_.angularVelocity != 0.0f) {
    // At 90 degrees per second, a 0.02 second step turns 1.8 degrees.
    const glm::quat turn = glm::angleAxis(glm::radians(state_.angularVelocity * dt), glm::vec3(0, 0, 1));
    // Multiplying on the left turns about the world z axis, even for a tilted object.
    transform.SetRotation(turn * transform.Rotation());
  }
}

}  // namespace engine
