#pragma once
#include <span>
#include <string>

#include "engine/physics/ContactReport.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

// What a collision listener learns about the collider it met. The references are valid during
// the callback only; keep a Ref to the collider or its object to hold on to it.
struct Collision {
  Collider& collider;
  // Where they touch; normals point from the other collider towards the receiver. Empty on exit.
  std::span<const ContactPoint> contacts;

  // The other collider's own object (not its body's), which carries the tag course pieces use.
  Object& GetObject() const;
  const std::string& Tag() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace engine
