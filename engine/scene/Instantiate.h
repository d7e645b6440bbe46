#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"

namespace engine {

// Clones an object tree with its components' serialised fields; references that pointed inside
// the original tree point inside the clone. The clone's root is named "<name>(Clone)" and placed
// under parent with the original's local values. Its components wake before this returns.
Object* Instantiate(const Object& original, Transform* parent = nullptr);
Object* Instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                    Transform* parent = nullptr);

// The matching component of a clone of the component's object.
template <typename T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
  const Object& original = component.GetObject();
  const auto& components = original.Components();
  std::size_t index = 0;
  while (components[index].get() != &component) ++index;
  Object* clone = Instantiate(original, parent);
  return static_cast<T*>(clone->Components()[index].get());
}

// Detached copies of several trees made as one clone (references between them are remapped),
// with their names unchanged; for prefab templates and scene loading.
std::vector<std::unique_ptr<Object>> CloneTemplates(const std::vector<const Object*>& originals);
// Puts a detached tree into the world (under parent, or at the root of the active scene) and
// wakes it.
Object* PlaceInWorld(std::unique_ptr<Object> tree, Transform* parent);
// Puts several trees at the root of the active scene, then wakes them in order, so each tree's
// Awake can already find the others.
void PlaceRootsInWorld(std::vector<std::unique_ptr<Object>> trees);

}  // namespace engine
