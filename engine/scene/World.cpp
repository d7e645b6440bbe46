#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

void RetireTree(Object& object) {
  object.MarkDestroying();
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Lifecycle::Retire(*object.Components()[i]);
  }
  const auto& children = object.GetTransform().Children();
  for (std::size_t i = 0; i < children.size(); ++i) RetireTree(*children[i]);
}

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

void World::AdoptRoot(std::unique_ptr<Object> root, Residence residence) {
  root->SetResidenceInTree(residence);
  roots_.push_back(std::move(root));
}

std::unique_ptr<Object> World::ReleaseRoot(Object& root) {
  const auto at = std::find_if(roots_.begin(), roots_.end(),
                               [&](const std::unique_ptr<Object>& r) { return r.get() == &root; });
  if (at == roots_.end()) return nullptr;
  std::unique_ptr<Object> released = std::move(*at);
  roots_.erase(at);
  return released;
}

void World::Register(Component& component) {
  component.registryIndex_ = registry_.size();
  registry_.push_back(&component);
}

void World::Unregister(Component& component) {
  if (component.registryIndex_ == kNotRegistered) return;
  registry_[component.registryIndex_] = nullptr;
  component.registryIndex_ = kNotRegistered;
  ++emptySlots_;
}

void World::Compact() {
  if (emptySlots_ == 0) return;
  std::erase(registry_, nullptr);
  for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
  emptySlots_ = 0;
}

void World::QueueDestroy(Object& object) { pendingDestroys_.push_back({Ref<Object>(&object), {}}); }

void World::QueueDestroy(Component& component) {
  pendingDestroys_.push_back({{}, Ref<Component>(&component)});
}

void World::FlushDestroyQueue() {
  while (!pendingDestroys_.empty()) {
    std::vector<PendingDestroy> batch;
    batch.swap(pendingDestroys_);
    for (const PendingDestroy& pending : batch) {
      if (Object* object = pending.object.Get()) DestroyNow(*object);
      if (Component* component = pending.component.Get()) DestroyNow(*component);
    }
  }
}

void World::DestroyNow(Object& object) {
  if (object.IsDestroying()) return;
  RetireTree(object);
  Transform* parent = object.GetTransform().Parent();
  if (parent != nullptr) {
    parent->ReleaseChild(object);
  } else {
    ReleaseRoot(object);
  }
}

void World::DestroyNow(Component& component) {
  Lifecycle::Retire(component);
  component.GetObject().ReleaseComponent(component);
}

template <typename Predicate>
void World::DestroyRootsWhere(Predicate predicate) {
  std::vector<Ref<Object>> doomed;
  for (const auto& root : roots_) {
    if (predicate(*root)) doomed.emplace_back(root.get());
  }
  for (const Ref<Object>& root : doomed) {
    if (Object* object = root.Get(); object != nullptr && !object->IsDestroying()) RetireTree(*object);
  }
  // One pass, so a reload of a large scene costs linear time.
  std::erase_if(roots_, [](const std::unique_ptr<Object>& root) { return root->IsDestroying(); });
}

void World::DestroySceneObjects() {
  DestroyRootsWhere([](const Object& root) { return root.GetResidence() == Residence::Scene; });
}

void World::DestroyEverything() {
  // OnDestroy hooks may make new objects; a few passes catch those, without looping forever.
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses && !roots_.empty(); ++pass) {
    pendingDestroys_.clear();
    DestroyRootsWhere([](const Object&) { return true; });
  }
  pendingDestroys_.clear();
  Compact();
}

}  // namespace engine
