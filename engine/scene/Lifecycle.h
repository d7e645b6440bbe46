#pragma once

namespace engine {

class Component;
class Object;

// The rules that decide when a component's hooks run; every state change goes through here so
// each hook fires exactly once per transition.
class Lifecycle {
 public:
  // Awake (once) and OnEnable for the components of an object that just became active.
  static void Activate(Object& object);
  // OnEnable or OnDisable when the component's live state no longer matches its flags.
  static void Refresh(Component& component);
  // Start once, before the first per-frame hook; false when the component is no longer live.
  static bool EnsureStarted(Component& component);
  // OnDisable and OnDestroy as the component goes.
  static void Retire(Component& component);

 private:
  static void Wake(Component& component);
};

}  // namespace engine
