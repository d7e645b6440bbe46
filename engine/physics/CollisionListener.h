#pragma once

namespace engine {

class Collider;
struct Collision;

// Implemented by components that want contact callbacks, next to Component:
//   class Player : public Component, public CollisionListener { ... };
// Every live listener on either object of a contact hears it: the collider's object and, for a
// collider on a child, also its rigidbody's object. Callbacks come once per fixed step, after
// the physics step; exits come before enters, so leaving one floor for another ends on the new one.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
