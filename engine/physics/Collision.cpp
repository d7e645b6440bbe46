/*
 * Each answer about the other side of a contact is read from its collider when asked.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

Object& Collision::GetObject() const { return collider.GetObject(); }
const std::string& Collision::Tag() const { return collider.GetObject().Tag(); }
Rigidbody* Collision::GetRigidbody() const { return collider.AttachedRigidbody(); }

}  // namespace engine
