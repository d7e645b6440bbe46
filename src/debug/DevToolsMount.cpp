/*
 * Loads a prefab and instantiates it under this object as it wakes. The switch is read only then,
 * so it has to be on beforehand; turning it on later mounts nothing here.
 */
#include "debug/DevToolsMount.h"

#include "debug/DevSwitch.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace game {

REGISTER_COMPONENT(DevToolsMount);

void DevToolsMount::Visit(engine::FieldVisitor& visitor) { visitor.Field("prefab", prefab); }

void DevToolsMount::Awake() {
  // Checked before the load, so a game without the tools does not even load their prefab.
  if (!DevSwitch::On()) return;
  const auto tools = engine::Resources::Load<engine::Object>(prefab);
  if (!tools) {
    engine::Log::Error("the developer tools \"{}\" on {} could not be loaded", prefab, GetObject().Name());
    return;
  }
  engine::Object* copy = engine::Instantiate(*tools, &GetObject().GetTransform());
  copy->SetName(tools->Name());
}

}  // namespace game
