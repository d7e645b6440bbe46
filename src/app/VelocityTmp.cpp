/*
 * Copies a 3D body's velocities into a component and shows both to a field visitor.
 */
#include "app/VelocityTmp.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(VelocityTmp);

// Must run before the body is made kinematic, while it still has its motion.
void VelocityTmp::Set(const engine::Rigidbody& rigidbody) {
  _angularVelocity = rigidbody.AngularVelocity();
  _velocity = rigidbody.Velocity();
}

void VelocityTmp::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_angularVelocity", _angularVelocity);
  visitor.Field("_velocity", _velocity);
}

}  // namespace game
