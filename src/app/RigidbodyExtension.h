#pragma once

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

// Freezes a body and later gives it back its motion; the motion waits in a VelocityTmp on the
// object in between.
class RigidbodyExtension {
 public:
  static void Pause(engine::Rigidbody& body, engine::Object& sceneObject);
  // Without a held motion on the object, nothing happens.
  static void Resume(engine::Rigidbody& body, engine::Object& sceneObject);
};

}  // namespace game
