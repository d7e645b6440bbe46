/*
 * Releases an assigned rigid body when an object tagged Player enters the trigger; with no body
 * assigned it does nothing.
 */
#include "run/HoleTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(HoleTrigger);

void HoleTrigger::Visit(engine::FieldVisitor& visitor) { visitor.Field("rig", rig); }

void HoleTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetObject().CompareTag("Player") || !rig) return;
  // Comes before the push, because a kinematic body does not respond to forces.
  rig->SetIsKinematic(false);
  rig->AddForce({0.0f, -100.0f, 0.0f}, engine::ForceMode::Force);
}

}  // namespace game
