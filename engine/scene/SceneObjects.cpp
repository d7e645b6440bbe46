/*
 * Offers free functions over World for destroying, finding and keeping scene objects. Those that
 * change something ignore null and refuse prefab templates with an error, a check they share
 * through IsInWorld.
 */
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

Object* FindObject(std::string_view nameOrPath) {
  const std::size_t slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  Object* found = nullptr;
  World::Get().VisitActiveObjects([&](Object& object) {
    const bool isRoot = object.GetTransform().Parent() == nullptr;
    // A bare name matches at any depth, but the first part of a path must name a root. Returning
    // true continues the visit.
    if (object.Name() != first || (slash != std::string_view::npos && !isRoot)) return true;
    Transform* target = slash == std::string_view::npos
                            ? &object.GetTransform()
                            : object.GetTransform().Find(nameOrPath.substr(slash + 1));
    // A missing or inactive target does not end the search: for "Rig/Camera" with two roots named
    // Rig, the second is tried if the first yields no active Camera.
    if (target != nullptr && target->GetObject().ActiveInHierarchy()) found = &target->GetObject();
    return found == nullptr;
  });
  return found;
}

void DontDestroyOnLoad(Object* object) {
  if (object == nullptr || !IsInWorld(*object, "DontDestroyOnLoad")) return;
  // Marked from the root because a child is owned by its parent and would be destroyed with it.
  object->GetTransform().Root().GetObject().SetResidenceInTree(Residence::Persistent);
}

}  // namespace engine
