/*
 * Overwrites a body's velocity for as long as it stays in the trigger, so the speed it brought in
 * is replaced, not added to.
 */
#include "run/FastZone.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(FastZone);

void FastZone::Visit(engine::FieldVisitor& visitor) { visitor.Field("ForceDirection", ForceDirection); }

void FastZone::OnTriggerStay(engine::Collider& other) {
  if (engine::Rigidbody* body = other.AttachedRigidbody()) body->SetVelocity(ForceDirection);
}

}  // namespace game
