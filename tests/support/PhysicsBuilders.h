/*
 * Fills in collider and body descriptions so that a physics test can add a shape in one call. A
 * static shape is a lone collider; the others are a body with a collider attached, and the caller
 * gets both handles.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace testing_support {

// Short ways to put the usual test shapes into a world.
inline engine::ColliderHandle AddStaticBox(engine::PhysicsWorld& world, const glm::vec3& size, const glm::vec3& position,
                                           engine::PhysicsUserId userId, bool isTrigger = false, int layer = 0) {
  // desc.body is left at its default: the box is not attached to a body made here, and its own
  // pose places it.
  engine::ColliderDesc desc;
  desc.shape = engine::BoxShape{size, {}};
  desc.pose.position = position;
  desc.userId = userId;
  desc.isTrigger = isTrigger;
  desc.layer = layer;
  return world.CreateCollider(desc);
}

struct BodyWithCollider {
  engine::BodyHandle body;
  engine::ColliderHandle collider;
};

inline BodyWithCollider AddBall(engine::PhysicsWorld& world, float radius, const glm::vec3& position,
                                engine::PhysicsUserId userId, bool isKinematic = false) {
  engine::BodyDesc body;
  body.pose.position = position;
  body.isKinematic = isKinematic;
  body.userId = userId;
  // The body has to exist first, because the collider is attached through its handle.
  const engine::BodyHandle handle = world.CreateBody(body);
  // The collider's own pose stays at its default; the position was given to the body.
  engine::ColliderDesc collider;
  collider.shape = engine::SphereShape{radius, {}};
  collider.body = handle;
  collider.userId = userId;
  return {handle, world.CreateCollider(collider)};
}

inline BodyWithCollider AddKinematicBox(engine::PhysicsWorld& world, const glm::vec3& size, const glm::vec3& position,
                                        engine::PhysicsUserId userId) {
  engine::BodyDesc body;
  body.pose.position = position;
  body.isKinematic = true;
  body.userId = userId;
  const engine::BodyHandle handle = world.CreateBody(body);
  engine::ColliderDesc collider;
  collider.shape = engine::BoxShape{size, {}};
  collider.body = handle;
  collider.userId = userId;
  return {handle, world.CreateCollider(collider)};
}

}  // namespace testing_support
