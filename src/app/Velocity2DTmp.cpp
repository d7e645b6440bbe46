/*
 * Copies a 2D body's velocities into a component and shows both to a field visitor.
 */
#include "app/Velocity2DTmp.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Velocity2DTmp);

// A second call overwrites the motion held from the first.
void Velocity2DTmp::Set(const engine::Rigidbody2D& rigidbody) {
  _angularVelocity = rigidbody.AngularVelocity();
  _velocity = rigidbody.Velocity();
}

void Velocity2DTmp::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_angularVelocity", _angularVelocity);
  visitor.Field("_velocity", _velocity);
}

}  // namespace game
