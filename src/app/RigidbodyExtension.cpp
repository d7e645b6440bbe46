#include "app/RigidbodyExtension.h"

#include "app/VelocityTmp.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObjects.h"

namespace game {

void RigidbodyExtension::Pause(engine::Rigidbody& body, engine::Object& sceneObject) {
  sceneObject.AddComponent<VelocityTmp>()->Set(body);
  body.SetIsKinematic(true);
}

void RigidbodyExtension::Resume(engine::Rigidbody& body, engine::Object& sceneObject) {
  auto* held = sceneObject.GetComponent<VelocityTmp>();
  if (held == nullptr) return;
  body.SetVelocity(held->Velocity());
  body.SetAngularVelocity(held->AngularVelocity());
  body.SetIsKinematic(false);
  // At once, not at the end of the frame: a pause later in this frame must not find this one.
  engine::DestroyImmediate(held);
}

}  // namespace game
