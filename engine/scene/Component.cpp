/*
 * Forwards a component's work: switching on or off goes to Lifecycle, routines go to
 * RoutineScheduler, and destruction takes it out of the World if it was registered.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() {
  if (wake_ != 0) World::Get().Unregister(*this);
}

Transform& Component::GetTransform() const { return object_->GetTransform(); }

const std::string& Component::TypeName() const { return type_->name; }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again stops here, so Refresh runs only on a real change, and after the
  // new flag is stored.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Awake may start routines before OnEnable has run, as long as nothing keeps the component off.
  const bool canRun = !destroying_ && enabled_ && object_ != nullptr && object_->ActiveInHierarchy();
  if (!canRun) {
    Log::Error("StartRoutine: \"{}\" on \"{}\" is not active, so the routine does not start", TypeName(),
               object_ != nullptr ? object_->Name() : std::string());
    // The refused routine never reaches the scheduler; the caller gets a default handle.
    return {};
  }
  return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(*this); }

void Component::Visit(FieldVisitor&) {}

}  // namespace engine
