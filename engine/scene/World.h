#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/ComponentList.h"
#include "engine/scene/FrameHook.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

// Everything that lives in the running game: the root objects (which own their subtrees), the
// awake components in the order they woke (all of them, those of each frame hook, and those not
// started yet), and the destroys waiting for the end of the frame.
class World {
 public:
  static World& Get();

  void AdoptRoot(std::unique_ptr<Object> root, Residence residence);
  std::unique_ptr<Object> ReleaseRoot(Object& root);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }

  void Register(Component& component);
  void Unregister(Component& component);
  // Calls visit for each live component that was registered when the pass began; components
  // that wake during the pass wait for the next one.
  template <typename Visit>
  void ForEachLive(Visit visit) {
    ForEachLiveIn(registry_, visit);
  }
  // The same pass over only the components whose type has the hook.
  void CallHook(FrameHook hook, void (*call)(Component&));
  // As CallHook, and every live component not started yet gets Start first, at its place in wake
  // order, whether its type has the hook or not.
  void StartAndCallHook(FrameHook hook, void (*call)(Component&));
  // Components of type T on objects active in the hierarchy, in scene order (roots in order,
  // each tree depth first). Objects placed by a scene load but not woken yet count too, so a
  // component asked for during another's Awake is found before its own Awake has run.
  template <typename T>
  T* FindFirst() {
    T* found = nullptr;
    VisitActiveObjects([&](Object& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindAll() {
    std::vector<T*> matches;
    VisitActiveObjects([&](Object& object) {
      for (T* match : object.GetComponents<T>()) matches.push_back(match);
      return true;
    });
    return matches;
  }
  // Visits objects whose whole parent chain is active; stops when visit answers false.
  template <typename Visit>
  void VisitActiveObjects(Visit visit) {
    for (const auto& root : roots_) {
      if (!VisitActiveTree(*root, visit)) return;
    }
  }

  void QueueDestroy(Object& object);
  void QueueDestroy(Component& component);
  // Runs the queued destroys, including any queued by OnDestroy hooks meanwhile.
  void FlushDestroyQueue();
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  // Every object of the active scene (scene loads), or every object at all (shutdown).
  void DestroySceneObjects();
  void DestroyEverything();
  // Drops the slots of unregistered components; called between frames.
  void Compact();

 private:
  template <typename Visit>
  static void ForEachLiveIn(const ComponentList& list, Visit& visit) {
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = list[i].component;
      if (component != nullptr && component->IsActiveAndEnabled()) visit(*component);
    }
  }

  struct PendingDestroy {
    Ref<Object> object;
    Ref<Component> component;
  };
  template <typename Predicate>
  void DestroyRootsWhere(Predicate predicate);
  void StartIfLive(std::size_t unstartedIndex);
  template <typename Visit>
  static bool VisitActiveTree(Object& object, Visit& visit) {
    if (!object.ActiveSelf() || object.IsDestroying()) return true;
    if (!visit(object)) return false;
    for (const auto& child : object.GetTransform().Children()) {
      if (!VisitActiveTree(*child, visit)) return false;
    }
    return true;
  }

  // Declared first so they are torn down last: destroying the roots unregisters their components.
  std::uint64_t lastWake_ = 0;
  ComponentList registry_;
  std::array<ComponentList, kFrameHookCount> hooked_;
  ComponentList unstarted_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
