#pragma once
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class CollisionListener;
class Object;
class Rigidbody;

// Runs the physics components on one PhysicsWorld. It registers itself with the Application at
// boot (and starts a fresh world there when no physics component is left from before). Each
// fixed step it pushes moved transforms (kinematic bodies travel, dynamic bodies and static
// colliders are placed), steps the world, writes dynamic poses back to their transforms, then
// hands out the contacts. Components take their bodies and colliders out as they are disabled
// or destroyed, so a scene load clears the scene's physics while persistent objects keep theirs.
class PhysicsSystem final : public EngineSystem {
 public:
  static PhysicsSystem& Get();

  PhysicsWorld& World() { return *world_; }
  // Starts over with an empty world at default gravity, unless components still hold parts of
  // the current one.
  void ResetIfUnused();

  PhysicsUserId Register(Collider& collider);
  void Unregister(Collider& collider);
  PhysicsUserId Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // The collider behind an id of a contact or query, or null once it is gone.
  Collider* FindCollider(PhysicsUserId userId) const;

  // Query scratch kept here so repeated queries reuse its capacity.
  std::vector<PhysicsUserId>& QueryIds() { return queryIds_; }

  void OnFixedStep(float fixedDeltaTime) override;
  void OnAfterFixedStep() override;

 private:
  PhysicsSystem();

  template <typename Call>
  void DeliverCollision(const ContactPair& pair, std::span<const ContactPoint> points, Call call);
  template <typename Call>
  void DeliverTrigger(const ContactPair& pair, Call call);
  template <typename Call>
  static void Notify(Collider& receiver, Call call);
  template <typename Call>
  static void NotifyObject(Object& object, Call call);

  std::unique_ptr<PhysicsWorld> world_;
  PhysicsUserId lastId_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::unordered_map<PhysicsUserId, Collider*> colliderById_;
  std::vector<PhysicsUserId> queryIds_;
  static constexpr std::size_t kRoomForQueryIds = 64;  // a magnet query never grows it mid-run
  std::vector<ContactPoint> flippedPoints_;
};

}  // namespace engine
