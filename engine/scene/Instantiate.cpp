/*
 * Clones object trees in two passes and puts the clones into the world. CopyTree first builds the
 * objects, transforms and components as detached templates and notes each original with its clone
 * in one CloneMap. Only then does CloneTemplates copy the fields, so a reference to something
 * later in the tree, or in another tree of the same call, already has its clone to point at. No
 * hook runs until a placing function adopts the tree and refreshes its active state.
 */
#include "engine/scene/Instantiate.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

std::unique_ptr<Object> CopyTree(const Object& original, CloneMap& clones, ComponentPairs& pairs) {
  std::unique_ptr<Object> copy = Object::CreateTemplate(original.Name());
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.ActiveSelf());
  const Transform& from = original.GetTransform();
  Transform& to = copy->GetTransform();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
  clones.Add(original, *copy);
  clones.Add(from, to);
  for (const auto& component : original.Components()) {
    const ComponentType& type = component->Type();
    // A template is never active in the hierarchy, so adding a component here wakes nothing before
    // its fields are filled.
    Component* made = copy->AddComponent(type.create(), type);
    made->SetEnabled(component->Enabled());
    clones.Add(*component, *made);
    pairs.emplace_back(component.get(), made);
  }
  for (const auto& child : from.Children()) to.AdoptChild(CopyTree(*child, clones, pairs));
  return copy;
}

// Each object brings itself, its transform and its components to the clone map.
std::size_t LifelinesIn(const Object& object) {
  // An object with three components and one bare child counts 5 + 2 = 7.
  std::size_t count = 2 + object.Components().size();
  for (const auto& child : object.GetTransform().Children()) count += LifelinesIn(*child);
  return count;
}

}  // namespace

std::vector<std::unique_ptr<Object>> CloneTemplates(const std::vector<const Object*>& originals) {
  CloneMap clones;
  std::size_t lifelines = 0;
  for (const Object* original : originals) lifelines += LifelinesIn(*original);
  clones.Reserve(lifelines);
  ComponentPairs pairs;
  std::vector<std::unique_ptr<Object>> copies;
  for (const Object* original : originals) copies.push_back(CopyTree(*original, clones, pairs));
  for (const auto& [source, target] : pairs) CopySerialisedFields(*source, *target, clones);
  return copies;
}

Object* PlaceInWorld(std::unique_ptr<Object> tree, Transform* parent) {
  Object* placed = tree.get();
  // Under a template the clone could never become active, so such a parent is reported and the
  // clone goes to the scene root.
  if (parent != nullptr && parent->GetObject().GetResidence() != Residence::Template) {
    parent->AdoptChild(std::move(tree));
  } else {
    if (parent != nullptr) Log::Error("Instantiate: a prefab template cannot be the parent of a clone");
    World::Get().AdoptRoot(std::move(tree), Residence::Scene);
  }
  placed->RefreshActiveInHierarchy();
  return placed;
}

void PlaceRootsInWorld(std::vector<std::unique_ptr<Object>> trees) {
  std::vector<Ref<Object>> placed;
  for (auto& tree : trees) {
    // Handles instead of raw pointers: waking one tree can run code that destroys a later one,
    // whose Get then gives null.
    placed.emplace_back(tree.get());
    World::Get().AdoptRoot(std::move(tree), Residence::Scene);
  }
  for (const Ref<Object>& root : placed) {
    if (Object* object = root.Get()) object->RefreshActiveInHierarchy();
  }
}

Object* Instantiate(const Object& original, Transform* parent) {
  std::unique_ptr<Object> copy = std::move(CloneTemplates({&original}).front());
  copy->SetName(original.Name() + "(Clone)");
  return PlaceInWorld(std::move(copy), parent);
}

Object* Instantiate(const Object& original, glm::vec3 position, glm::quat rotation,
                    Transform* parent) {
  std::unique_ptr<Object> copy = std::move(CloneTemplates({&original}).front());
  copy->SetName(original.Name() + "(Clone)");
  Object* placed = copy.get();
  // Placed in world space before it wakes, so Awake already sees where it stands.
  copy->SetActive(false);
  // Read from the original, because the copy's own flag has just been cleared. World position and
  // rotation depend on the parent, so they are set after placing, and the last SetActive wakes the
  // tree only if the original was active.
  const bool active = original.ActiveSelf();
  PlaceInWorld(std::move(copy), parent);
  placed->GetTransform().SetPosition(position);
  placed->GetTransform().SetRotation(rotation);
  placed->SetActive(active);
  return placed;
}

}  // namespace engine
