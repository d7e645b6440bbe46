/*
 * Keeps an object's active state, residence and components, and leaves the running of hooks to
 * Lifecycle. activeInHierarchy_ is a cached result: a change of flag, residence or parent shows in
 * it only when RefreshActiveInHierarchy recomputes it and walks on to the children.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(std::string name, Residence residence)
    : name_(std::move(name)), residence_(residence), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(std::string name) {
  std::unique_ptr<Object> created(new Object(std::move(name), Residence::Template));
  Object* object = created.get();
  World::Get().AdoptRoot(std::move(created), Residence::Scene);
  object->RefreshActiveInHierarchy();
  return object;
}

std::unique_ptr<Object> Object::CreateTemplate(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name), Residence::Template));
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

Component* Object::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
  Component* added = component.get();
  // Set before Activate, since hooks reach their object through object_. Activate goes over the
  // whole component list, but those already awake and in the right state are left alone.
  added->object_ = this;
  added->type_ = &type;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) Lifecycle::Activate(*this);
  return added;
}

void Object::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.Parent();
  const bool active = activeSelf_ && residence_ != Residence::Template && !destroying_ &&
                      (parent == nullptr || parent->GetObject().activeInHierarchy_);
  // Children depend on their ancestors only through the parent's flag, so an unchanged flag ends
  // the walk: switching an object off does not go below a child that was already inactive.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  if (active) {
    Lifecycle::Activate(*this);
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) Lifecycle::Refresh(*components_[i]);
  }
  for (std::size_t i = 0; i < transform_.ChildCount(); ++i) {
    transform_.Children()[i]->RefreshActiveInHierarchy();
  }
}

void Object::SetResidenceInTree(Residence residence) {
  // The cached active state stays as it was until RefreshActiveInHierarchy runs.
  residence_ = residence;
  for (const auto& child : transform_.Children()) child->SetResidenceInTree(residence);
}

std::unique_ptr<Component> Object::ReleaseComponent(Component& component) {
  const auto at = std::find_if(components_.begin(), components_.end(),
                               [&](const auto& owned) { return owned.get() == &component; });
  if (at == components_.end()) return nullptr;
  // Ownership passes to the caller, and no hook runs here.
  std::unique_ptr<Component> released = std::move(*at);
  components_.erase(at);
  return released;
}

}  // namespace engine
