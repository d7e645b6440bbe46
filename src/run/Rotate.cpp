/*
 * Adds a fixed turn to the object's local rotation on each Update. The speed is degrees per frame
 * and ignores frame time: 2 gives 120 degrees a second at 60 frames.
 */
#include "run/Rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Rotate);

void Rotate::Visit(engine::FieldVisitor& visitor) { visitor.Field("speed", speed); }

void Rotate::Update() {
  engine::Transform& transform = GetTransform();
  const glm::quat turn = glm::angleAxis(glm::radians(static_cast<float>(speed)), glm::vec3(0.0f, 0.0f, -1.0f));
  // Multiplying on the right keeps the axis in the object's own space.
  transform.SetLocalRotation(transform.LocalRotation() * turn);
}

}  // namespace game
