/*
 * Keeps one slot per advert kind and hands out references to it.
 */
#include "sdk/channels/ost/standin/NoxControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/channels/ost/standin/OstStandInHost.h"

namespace game {

REGISTER_COMPONENT(NoxControl);

NoxControl& NoxControl::Instance() { return OstStandInComponent<NoxControl>(); }

SimulatedAdSlot& NoxControl::Slot(NoxAdType type) {
  // A new kind gets a null entry here, which the check below fills and initializes once.
  auto& slot = slots_[type];
  if (!slot) {
    slot = std::make_unique<SimulatedAdSlot>();
    slot->Init(type);
  }
  return *slot;
}

}  // namespace game
