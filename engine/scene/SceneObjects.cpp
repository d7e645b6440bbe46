#include "engine/scene/SceneObjects.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsInWorld(const Object& object, const char* operation) {
  if (object.GetResidence() != Residence::Template) return true;
  Log::Error("{}: \"{}\" is a prefab template, not a scene object", operation, object.Name());
  return false;
}

}  // namespace

void Destroy(Object* object) {
  if (object != nullptr && IsInWorld(*object, "Destroy")) World::Get().QueueDestroy(*object);
}

void Destroy(Component* component) {
  if (component != nullptr && IsInWorld(component->GetObject(), "Destroy")) {
    World::Get().QueueDestroy(*component);
  }
}

void DestroyImmediate(Object* object) {
  if (object != nullptr && IsInWorld(*object, "DestroyImmediate")) World::Get().DestroyNow(*object);
}

void DestroyImmediate(Component* component) {
  if (component != nullptr && IsInWorld(component->GetObject(), "DestroyImmediate")) {
    World::Get().DestroyNow(*component);
  }
}

void DontDestroyOnLoad(Object* object) {
  if (object == nullptr || !IsInWorld(*object, "DontDestroyOnLoad")) return;
  object->GetTransform().Root().GetObject().SetResidenceInTree(Residence::Persistent);
}

}  // namespace engine
