/*
 * Converts vectors, rotations and poses between glm and Bullet, and chains poses.
 */
#pragma once
#include <LinearMath/btTransform.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsPose.h"

namespace engine {

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last, while glm's takes it first, hence the differing order in the
// two quaternion conversions.
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBullet(const PhysicsPose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline PhysicsPose ToPose(const btTransform& transform) {
  return {ToGlm(transform.getOrigin()), ToGlm(transform.getRotation())};
}

// `inner` placed in the frame of `outer`.
inline PhysicsPose Compose(const PhysicsPose& outer, const PhysicsPose& inner) {
  // With outer at (1, 0, 0) turned 90 degrees about z, an inner position of (1, 0, 0) lands at (1,
  // 1, 0).
  return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

}  // namespace engine
