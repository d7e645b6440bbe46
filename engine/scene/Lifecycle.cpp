/*
 * Moves a component through its hooks by flags: Wake once, OnEnable and OnDisable as its live
 * state flips, Start before the first frame hook, Retire at the end. Each flag is set before its
 * hook runs, so a hook that leads back here does not fire itself again.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

void Lifecycle::Wake(Component& component) {
  component.awoken_ = true;
  World::Get().Register(component);
  component.Awake();
}

void Lifecycle::Activate(Object& object) {
  // Index loop: a hook may add components to this object.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.awoken_) Wake(component);
    // Awake may have switched the object off; the remaining components then wait for its next
    // activation.
    if (!object.ActiveInHierarchy()) return;
    Refresh(component);
  }
}

void Lifecycle::Refresh(Component& component) {
  const bool shouldLive = component.awoken_ && !component.destroying_ && component.enabled_ &&
                          component.object_->ActiveInHierarchy();
  if (shouldLive == component.live_) return;
  component.live_ = shouldLive;
  if (shouldLive) {
    component.OnEnable();
  } else {
    component.StopAllRoutines();
    component.OnDisable();
  }
}

bool Lifecycle::EnsureStarted(Component& component) {
  if (!component.started_) {
    component.started_ = true;
    component.Start();
  }
  return component.live_;
}

void Lifecycle::Retire(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  Refresh(component);
  if (component.awoken_) component.OnDestroy();
  // Refresh stops routines only on a live component, and OnDisable or OnDestroy may have started
  // new ones.
  component.StopAllRoutines();
  World::Get().Unregister(component);
}

}  // namespace engine
