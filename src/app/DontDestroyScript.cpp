/*
 * Marks the object it sits on as persistent as soon as it awakes.
 */
#include "app/DontDestroyScript.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObjects.h"

namespace game {

REGISTER_COMPONENT(DontDestroyScript);

void DontDestroyScript::Awake() { engine::DontDestroyOnLoad(&GetObject()); }

}  // namespace game
