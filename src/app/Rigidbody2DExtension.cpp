#include "app/Rigidbody2DExtension.h"

#include "app/Velocity2DTmp.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObjects.h"

namespace game {

void Rigidbody2DExtension::Pause(engine::Rigidbody2D& body, engine::Object& sceneObject) {
  sceneObject.AddComponent<Velocity2DTmp>()->Set(body);
  body.SetIsKinematic(true);
}

void Rigidbody2DExtension::Resume(engine::Rigidbody2D& body, engine::Object& sceneObject) {
  auto* held = sceneObject.GetComponent<Velocity2DTmp>();
  if (held == nullptr) return;
  body.SetVelocity(held->Velocity());
  body.SetAngularVelocity(held->AngularVelocity());
  body.SetIsKinematic(false);
  // At once, not at the end of the frame: a pause later in this frame must not find this one.
  engine::DestroyImmediate(held);
}

}  // namespace game
