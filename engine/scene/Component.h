#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineOwner.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Lifeline.h"

namespace engine {

class Object;
class Transform;
class FieldVisitor;
struct ComponentType;

// Behaviour attached to an object. The engine calls the hooks in this order: Awake when the
// component first finds itself in an active object, OnEnable, Start once before its first
// Update or FixedUpdate, then each frame Update and LateUpdate (FixedUpdate per fixed step),
// OnDisable when it or its object is switched off, OnDestroy when it goes. The application hooks
// come from Application::Pause, Focus and Quit; contacts reach a component that also implements
// CollisionListener (engine/physics).
class Component : public Lifeline, public RoutineOwner {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  const std::string& TypeName() const;
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and awake.
  bool IsActiveAndEnabled() const { return live_; }
  // Its place in the live list of its type (LiveComponents), which a component joins at most one of.
  std::size_t& LiveIndex() { return liveIndex_; }

  template <typename T> T* GetComponent() const;
  template <typename T> std::vector<T*> GetComponents() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent() const;

  // Runs the routine up to its first wait now, then in the frame's routine phase. Disabling the
  // component, deactivating its object or destroying it stops its routines for good. Refused
  // (with an error line) while the component is not active and enabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lists the serialised fields once; prefabs, clones and the inspector all go through it.
  virtual void Visit(FieldVisitor& visitor);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Lifecycle;
  friend class World;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroying_ = false;
  std::size_t liveIndex_ = static_cast<std::size_t>(-1);
  std::uint64_t wake_ = 0;  // its place in the world's wake order; 0 while not registered
};

}  // namespace engine

// The template helpers above forward to the object, so the whole object comes with this header.
#include "engine/scene/Object.h"
