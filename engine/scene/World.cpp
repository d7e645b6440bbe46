/*
 * Owns the root objects and runs passes over their components in wake order. Register numbers a
 * component and files it in the lists, which the passes walk by index, and StartIfLive takes a
 * component off the waiting list as it starts. Destruction has two steps: RetireTree marks and
 * retires a whole subtree while it is still in memory, then its owner lets go of it.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

// Stands for a list that has run out in StartAndCallHook: as the largest value, it lets the other
// list go first.
constexpr std::uint64_t kNoWake = UINT64_MAX;

void RetireTree(Object& object) {
  object.MarkDestroying();
  // The size is read again on each turn, so a component added by a hook meanwhile is retired too,
  // and no iterator is held while the vector may grow.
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
  // Numbers start at 1, which leaves 0 to mean not registered, the value Unregister tests and
  // sets.
  const std::uint64_t wake = ++lastWake_;
  component.wake_ = wake;
  registry_.Add(wake, component);
  for (std::size_t hook = 0; hook < kFrameHookCount; ++hook) {
    if (component.Type().Has(static_cast<FrameHook>(hook))) hooked_[hook].Add(wake, component);
  }
  unstarted_.Add(wake, component);
}

void World::Unregister(Component& component) {
  if (component.wake_ == 0) return;
  registry_.Remove(component.wake_);
  for (std::size_t hook = 0; hook < kFrameHookCount; ++hook) {
    if (component.Type().Has(static_cast<FrameHook>(hook))) hooked_[hook].Remove(component.wake_);
  }
  unstarted_.Remove(component.wake_);
  component.wake_ = 0;
}

// Closing holes shifts entries to other indexes, so this must not run inside a pass, which relies
// on its index and count.
void World::Compact() {
  registry_.CloseHoles();
  for (ComponentList& list : hooked_) list.CloseHoles();
  unstarted_.CloseHoles();
}

void World::CallHook(FrameHook hook, void (*call)(Component&)) { ForEachLiveIn(hooked_[static_cast<std::size_t>(hook)], call); }

// Walks the hook's list and the not-started list together by wake number, which visits them in
// the order one walk over every component would.
void World::StartAndCallHook(FrameHook hook, void (*call)(Component&)) {
  const ComponentList& callers = hooked_[static_cast<std::size_t>(hook)];
  // Both counts are fixed here, so components that register during the pass wait for the next one.
  // With callers 2 and 5 and unstarted 3 and 5, the walk calls 2, starts 3, starts 5, then calls
  // 5.
  const std::size_t callerCount = callers.Size();
  const std::size_t unstartedCount = unstarted_.Size();
  std::size_t nextCaller = 0;
  std::size_t nextUnstarted = 0;
  while (nextCaller < callerCount || nextUnstarted < unstartedCount) {
    const std::uint64_t callerWake = nextCaller < callerCount ? callers[nextCaller].wake : kNoWake;
    const std::uint64_t unstartedWake = nextUnstarted < unstartedCount ? unstarted_[nextUnstarted].wake : kNoWake;
    if (unstartedWake <= callerWake) {
      StartIfLive(nextUnstarted++);
      if (unstartedWake < callerWake) continue;
    }
    // Read after the Start above, which may have destroyed it.
    Component* component = callers[nextCaller++].component;
    if (component != nullptr && component->IsActiveAndEnabled() && Lifecycle::EnsureStarted(*component)) {
      call(*component);
    }
  }
}

void World::StartIfLive(std::size_t unstartedIndex) {
  Component* component = unstarted_[unstartedIndex].component;
  // An inactive component keeps its entry, so a later pass tries it again.
  if (component == nullptr || !component->IsActiveAndEnabled()) return;
  unstarted_.Drop(unstartedIndex);
  Lifecycle::EnsureStarted(*component);
}

void World::QueueDestroy(Object& object) { pendingDestroys_.push_back({Ref<Object>(&object), {}}); }

void World::QueueDestroy(Component& component) {
  pendingDestroys_.push_back({{}, Ref<Component>(&component)});
}

void World::FlushDestroyQueue() {
  while (!pendingDestroys_.empty()) {
    std::vector<PendingDestroy> batch;
    // Hooks may queue more destroys while the batch runs; the swap keeps those out of the vector
    // being walked, and the outer loop picks them up.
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
  // Either call hands back the owning pointer, which is discarded, so the object is freed there
  // and must not be used afterwards.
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
  // Hooks run by RetireTree may add or remove roots, so the matches are gathered as Refs first and
  // looked up again one by one.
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
    // Queued destroys are dropped without running, since this pass takes all the roots anyway.
    pendingDestroys_.clear();
    DestroyRootsWhere([](const Object&) { return true; });
  }
  pendingDestroys_.clear();
  Compact();
}

}  // namespace engine
