#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"

namespace game {

// Freezes a body and later gives it back its motion; the motion waits in a `Holder` component on
// the object in between. `Holder` offers Set(body), Velocity() and AngularVelocity() in the
// body's own units, so the 3D and 2D bodies share this one pause.
template <typename Body, typename Holder>
class BodyMotionPause {
 public:
  static void Pause(Body& body, engine::Object& sceneObject) {
    sceneObject.AddComponent<Holder>()->Set(body);
    body.SetIsKinematic(true);
  }

  // Without a held motion on the object, nothing happens.
  static void Resume(Body& body, engine::Object& sceneObject) {
    auto* held = sceneObject.GetComponent<Holder>();
    if (held == nullptr) return;
    body.SetVelocity(held->Velocity());
    body.SetAngularVelocity(held->AngularVelocity());
    body.SetIsKinematic(false);
    // At once, not at the end of the frame: a pause later in this frame must not find this one.
    engine::DestroyImmediate(held);
  }
};

}  // namespace game
