#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/ColliderDesc.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/ScaledShape.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine {

struct BodyRecord;

struct ColliderRecord {
  ColliderHandle handle;
  ColliderDesc desc;  // desc.body is kept in `body` instead
  BodyRecord* body = nullptr;
  ScaledShape scaled;
  // The Bullet shape and the sizes it was made with; a later size is reached by local scaling.
  std::unique_ptr<btCollisionShape> bulletShape;
  ScaledShape built;
  // Its own Bullet object when static or a trigger; solid colliders of a body live in the
  // body's compound instead.
  std::unique_ptr<btCollisionObject> object;
};

struct BodyRecord {
  BodyHandle handle;
  PhysicsUserId userId = 0;
  float mass = 1.0f;
  bool isKinematic = false;
  int constraints = 0;
  std::vector<ColliderRecord*> colliders;         // attached, in creation order
  std::vector<ColliderRecord*> compoundChildren;  // by child index of the compound
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btDefaultMotionState> motionState;
  std::unique_ptr<btRigidBody> rigid;
  std::optional<glm::vec3> pendingPosition;
  std::optional<glm::quat> pendingRotation;
};

// Bullet objects point back at their record through the user pointer; the user index says which.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

enum class Mobility { Static, Kinematic, Dynamic };

inline void Tag(btCollisionObject& object, ColliderRecord& collider) {
  object.setUserIndex(kColliderObject);
  object.setUserPointer(&collider);
}

inline void Tag(btCollisionObject& object, BodyRecord& body) {
  object.setUserIndex(kBodyObject);
  object.setUserPointer(&body);
}

inline BodyRecord* BodyOfObject(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject) return static_cast<BodyRecord*>(object.getUserPointer());
  if (object.getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object.getUserPointer())->body;
  return nullptr;
}

// The collider a contact or ray hit on `object` belongs to; `childIndex` picks the compound part.
inline ColliderRecord* ColliderOfObject(const btCollisionObject& object, int childIndex) {
  if (object.getUserIndex() == kColliderObject) return static_cast<ColliderRecord*>(object.getUserPointer());
  if (object.getUserIndex() != kBodyObject) return nullptr;
  const auto& children = static_cast<BodyRecord*>(object.getUserPointer())->compoundChildren;
  if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
  return children[childIndex];
}

inline Mobility MobilityOf(const BodyRecord* body) {
  if (body == nullptr) return Mobility::Static;
  return body->isKinematic ? Mobility::Kinematic : Mobility::Dynamic;
}

inline bool IsTriggerObject(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderObject &&
         static_cast<ColliderRecord*>(object.getUserPointer())->desc.isTrigger;
}

inline bool OnLayers(const ColliderRecord& collider, std::uint32_t layerMask) {
  return (layerMask >> collider.desc.layer) & 1u;
}

// Where a collider's frame is in the world (its shape's centre offset not included).
inline PhysicsPose ColliderFrame(const ColliderRecord& collider) {
  if (collider.body == nullptr) return collider.desc.pose;
  return Compose(ToPose(collider.body->rigid->getWorldTransform()), collider.desc.pose);
}

// Not `{center, {}}`: a value-initialised glm quaternion is all zeros, not the identity.
inline PhysicsPose CenterOffset(const ColliderRecord& collider) {
  PhysicsPose offset;
  offset.position = collider.scaled.center;
  return offset;
}

}  // namespace engine
