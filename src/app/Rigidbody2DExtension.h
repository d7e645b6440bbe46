#pragma once

namespace engine {
class Object;
class Rigidbody2D;
}  // namespace engine

namespace game {

// The 2D form of RigidbodyExtension, holding the motion in a Velocity2DTmp.
class Rigidbody2DExtension {
 public:
  static void Pause(engine::Rigidbody2D& body, engine::Object& sceneObject);
  static void Resume(engine::Rigidbody2D& body, engine::Object& sceneObject);
};

}  // namespace game
