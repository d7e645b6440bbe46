#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

// Destroy happens at the end of the frame: the object and its subtree receive OnDisable and
// OnDestroy, then every Ref to them reads null. DestroyImmediate does it now (tools, tests);
// never call it from inside a hook of the thing being destroyed.
void Destroy(Object* object);
void Destroy(Component* component);
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);
// The whole tree the object is in (from its root down) survives scene loads from now on.
void DontDestroyOnLoad(Object* object);

// An active object by name anywhere in the loaded scenes, or by path from a root ("Rig/Camera").
Object* FindObject(std::string_view nameOrPath);

// The first component of type T on an active object of the loaded scenes, in scene order.
template <typename T>
T* FindObjectOfType() {
  return World::Get().FindFirst<T>();
}
template <typename T>
std::vector<T*> FindObjectsOfType() {
  return World::Get().FindAll<T>();
}

}  // namespace engine
