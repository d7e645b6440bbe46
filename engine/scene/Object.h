#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifeline.h"
#include "engine/scene/Transform.h"

namespace engine {

// Where an object lives: a prefab template (never updated, never found), the active scene, or
// the persistent set that survives scene loads.
enum class Residence { Template, Scene, Persistent };

// A thing in the scene: name, tag, layer, active flag, a Transform and components.
class Object : public Lifeline {
 public:
  // A new active object at the root of the active scene.
  static Object* Create(std::string name = "Object");
  // A detached object for prefab templates; nothing of it runs until it is instantiated.
  static std::unique_ptr<Object> CreateTemplate(std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  Residence GetResidence() const { return residence_; }
  bool IsDestroying() const { return destroying_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  template <typename T>
  T* AddComponent() {
    auto component = std::make_unique<T>();
    T* added = component.get();
    AddComponent(std::move(component), ComponentTypeOf<T>());
    return added;
  }
  Component* AddComponent(std::unique_ptr<Component> component, const ComponentType& type);

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> matches;
    AppendComponents(matches);
    return matches;
  }
  // The same into the caller's list (emptied first), whose capacity a frame loop reuses.
  template <typename T>
  void GetComponents(std::vector<T*>& matches) const {
    matches.clear();
    AppendComponents(matches);
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : transform_.Children()) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> matches;
    CollectInChildren(matches, includeInactive);
    return matches;
  }
  // The same into the caller's list (emptied first), whose capacity a frame loop reuses.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& matches, bool includeInactive = false) const {
    matches.clear();
    CollectInChildren(matches, includeInactive);
  }
  // This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* at = &transform_; at != nullptr; at = at->Parent()) {
      if (T* found = at->GetObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Scene machinery.
  void RefreshActiveInHierarchy();
  void SetResidenceInTree(Residence residence);
  void MarkDestroying() { destroying_ = true; }
  std::unique_ptr<Component> ReleaseComponent(Component& component);

 private:
  Object(std::string name, Residence residence);
  template <typename T>
  void AppendComponents(std::vector<T*>& matches) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }
  template <typename T>
  void CollectInChildren(std::vector<T*>& matches, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendComponents(matches);
    for (const auto& child : transform_.Children()) child->CollectInChildren(matches, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Residence residence_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return object_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}

}  // namespace engine
