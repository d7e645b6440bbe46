/*
 * Stores a hole's floor switch and applies it to the floor group only when UpdateFallGroup is
 * called; loading changes nothing.
 */
#include "run/HoleManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(HoleManager);

void HoleManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("NeedFall", NeedFall);
  visitor.Field("FallGroup", FallGroup);
}

void HoleManager::UpdateFallGroup() {
  if (FallGroup) FallGroup->SetActive(NeedFall);
}

}  // namespace game
