/*
 * Starts a stage gimmick's tween once, gated by a flag and the Player tag.
 */
#include "run/GimickTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(GimickTrigger);

void GimickTrigger::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("TwScale", TwScale);
  visitor.Field("wasShoot", wasShoot);
}

void GimickTrigger::OnTriggerEnter(engine::Collider& other) {
  if (wasShoot || !other.GetObject().CompareTag("Player")) return;
  // Spent even when TwScale is empty; as a stored field it can also start out spent.
  wasShoot = true;
  if (TwScale) TwScale->PlayForward();
}

}  // namespace game
