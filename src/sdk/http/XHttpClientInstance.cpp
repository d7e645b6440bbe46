/*
 * Registers the component type with the engine and builds its host object, a new one on every call
 * to CreateInstance.
 */
#include "sdk/http/XHttpClientInstance.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObjects.h"

namespace game {

REGISTER_COMPONENT(XHttpClientInstance);

// The object must exist before it can be marked to outlive scene loads or take the component.
XHttpClientInstance* XHttpClientInstance::CreateInstance() {
  engine::Object* object = engine::Object::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<XHttpClientInstance>();
}

}  // namespace game
