/*
 * Keeps bodies and colliders in a Bullet dynamics world and addresses them by handle. Setters
 * change a body's or collider's record and then bring the Bullet objects in line with it. Solid
 * colliders of a body become children of its compound shape, while static colliders and triggers
 * are collision objects of their own. Step applies queued moves, simulates, moves triggers after
 * their bodies and last reads the contacts. Queries look at the same Bullet objects and answer
 * with the user ids kept in the records.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletShape.h"
#include "engine/physics/bullet/ContactTracker.h"
#include "engine/physics/bullet/LayerRayCallback.h"
#include "engine/physics/bullet/OverlapCollector.h"
#include "engine/physics/bullet/PairFilter.h"
#include "engine/physics/bullet/WorldRecords.h"

namespace engine {
namespace {

constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};
constexpr int kLayerCount = 32;

// Bullet's default pools hold 4096 contact manifolds and 4096 collision algorithms, megabytes
// set up before the first frame; a run touches a few dozen pairs at once, and a pool that runs
// out takes more from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

void RequireLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::invalid_argument(fmt::format("collider layer {} is not in 0..31", layer));
}

void RequireMass(float mass) {
  // Written as a negated test so that NaN fails too. Zero is refused because Bullet reads it as a
  // body that cannot move.
  if (!(mass > 0.0f)) throw std::invalid_argument(fmt::format("body mass {} must be positive", mass));
}

// Measures the solid parts, which RebuildBody must have put into the compound already. With no
// parts there is nothing to measure, so a share of the mass is used: mass 2 gives 0.2 on each
// axis. Zero would not do, since Bullet takes zero inertia as an axis that cannot turn.
btVector3 LocalInertia(const BodyRecord& body, const btCollisionShape& shape) {
  btVector3 inertia(0, 0, 0);
  // A lone part gets its own exact inertia; the compound's estimate is a bounding box.
  if (body.compoundChildren.size() == 1) body.compound->getChildShape(0)->calculateLocalInertia(body.mass, inertia);
  else if (!body.compoundChildren.empty()) shape.calculateLocalInertia(body.mass, inertia);
  else inertia.setValue(body.mass * 0.1f, body.mass * 0.1f, body.mass * 0.1f);
  return inertia;
}

}  // namespace

// Members are destroyed from last to first, so the world goes before the dispatcher, broadphase
// and solver it points to, and the records go before the world. That is why the destructor takes
// their objects out first.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter pairFilter;
  btEmptyShape noShape;  // stands in for a body without solid colliders

  std::map<std::uint32_t, std::unique_ptr<BodyRecord>> bodies;
  std::map<std::uint32_t, std::unique_ptr<ColliderRecord>> colliders;
  std::uint32_t lastBody = 0;
  std::uint32_t lastCollider = 0;
  ContactTracker contacts;
  // Mutable because const queries fill it. Overlap queries on one world share it, so two of them
  // must not run at the same time.
  mutable std::vector<const ColliderRecord*> overlapScratch;
  // The broadphase's own box query allocates its traversal stack on every call; this one is kept.
  mutable btNodeStack broadphaseStack;
  static constexpr int kRoomForOverlaps = 64;
  static constexpr int kRoomForTraversal = 128;

  Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(ToBullet(kDefaultGravity));
    // Only awake objects get their boxes refitted each step. A static collider sleeps and is
    // refitted where it is placed (updateSingleAabb): refitting a still course every step cost
    // a box each, and moved each one from the broadphase's tree of still proxies to its moving one.
    world.setForceUpdateAllAabbs(false);
    // A run's first query (the magnet's) should not be the one that grows the buffers.
    overlapScratch.reserve(kRoomForOverlaps);
    broadphaseStack.reserve(kRoomForTraversal);
  }

  ~Impl() {
    for (auto& [id, collider] : colliders) RemoveObject(*collider);
    for (auto& [id, body] : bodies) RemoveRigid(*body);
  }

  BodyRecord& Body(BodyHandle handle) const {
    const auto found = bodies.find(handle.value);
    if (found == bodies.end()) throw std::invalid_argument(fmt::format("unknown body handle {}", handle.value));
    return *found->second;
  }

  ColliderRecord& Collider(ColliderHandle handle) const {
    const auto found = colliders.find(handle.value);
    if (found == colliders.end()) throw std::invalid_argument(fmt::format("unknown collider handle {}", handle.value));
    return *found->second;
  }

  void RemoveObject(ColliderRecord& collider) {
    if (collider.object && collider.object->getBroadphaseHandle() != nullptr) world.removeCollisionObject(collider.object.get());
  }

  void RemoveRigid(BodyRecord& body) {
    if (body.rigid->isInWorld()) world.removeRigidBody(body.rigid.get());
  }

  // Every broadphase proxy whose box meets the query box, from both of the broadphase's trees.
  void VisitBroadphase(const glm::vec3& min, const glm::vec3& max, btBroadphaseAabbCallback& callback) const {
    struct ProxyVisitor : btDbvt::ICollide {
      explicit ProxyVisitor(btBroadphaseAabbCallback& target) : target(target) {}
      void Process(const btDbvtNode* leaf) override { target.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
      btBroadphaseAabbCallback& target;
    } visitor(callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(ToBullet(min), ToBullet(max));
    for (const btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, bounds, broadphaseStack, visitor);
  }

  // Static colliders and triggers are Bullet objects of their own.
  void PlaceOwnObject(ColliderRecord& collider, int flags) {
    // Needs a built shape and an object that is not in the world at the moment, which both callers
    // see to. The object itself is kept from one placing to the next, while shape, flags and
    // position are set anew.
    if (!collider.object) {
      collider.object = std::make_unique<btCollisionObject>();
      Tag(*collider.object, collider);
    }
    collider.object->setCollisionShape(collider.bulletShape.get());
    // A trigger's contacts are still found but push nothing. In Bullet's flags a static trigger
    // gets 1 | 4 = 5 and one on a body 2 | 4 = 6.
    collider.object->setCollisionFlags(flags | (collider.desc.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    collider.object->setWorldTransform(ToBullet(Compose(ColliderFrame(collider), CenterOffset(collider))));
    // Static against static is never paired, so a sleeping static one still meets every body.
    collider.object->forceActivationState((flags & btCollisionObject::CF_STATIC_OBJECT) != 0 ? ISLAND_SLEEPING : ACTIVE_TAG);
    world.addCollisionObject(collider.object.get());
  }

  // Any change to what a collider is re-adds its Bullet object, so pairs are filtered afresh.
  void Refresh(ColliderRecord& collider) {
    // A collider on a body is rebuilt together with the whole body, even if it is a trigger. A
    // static one is taken out and, if enabled, made again from its current size, so changes stored
    // while it was disabled take effect once it is enabled.
    if (collider.body != nullptr) {
      RebuildBody(*collider.body);
      return;
    }
    RemoveObject(collider);
    if (!collider.desc.enabled) return;
    BuildShape(collider);
    PlaceOwnObject(collider, btCollisionObject::CF_STATIC_OBJECT);
  }

  static void BuildShape(ColliderRecord& collider) {
    collider.bulletShape = MakeBulletShape(collider.scaled);
    collider.built = collider.scaled;
  }

  // A new size for a collider already in the world, without taking anything out of it. False
  // when the shape cannot follow; the caller then refreshes the collider.
  bool Resize(ColliderRecord& collider) {
    if (!collider.desc.enabled || !collider.bulletShape) return false;
    if (!ResizeBulletShape(*collider.bulletShape, collider.built, collider.scaled)) return false;
    // A solid collider on a body has no object of its own and goes through the compound; static
    // colliders and triggers carry on below. A false from here on leaves the shape already
    // resized, which does not matter because Refresh builds a new one.
    if (collider.body != nullptr && !collider.desc.isTrigger) return ResizeInBody(collider, *collider.body);
    if (!collider.object || collider.object->getBroadphaseHandle() == nullptr) return false;
    collider.object->setWorldTransform(ToBullet(Compose(ColliderFrame(collider), CenterOffset(collider))));
    world.updateSingleAabb(collider.object.get());
    return true;
  }

  // The centre offset scales too; the compound's bounds and the body's inertia follow the size.
  bool ResizeInBody(ColliderRecord& collider, BodyRecord& body) {
    const auto child = std::find(body.compoundChildren.begin(), body.compoundChildren.end(), &collider);
    if (child == body.compoundChildren.end()) return false;
    // compoundChildren lists the compound's children in the same order, so the position found is
    // the child index. With a solid, a trigger and a second solid on the body, the second solid is
    // third among the colliders but child 1.
    const int index = static_cast<int>(child - body.compoundChildren.begin());
    body.compound->updateChildTransform(index, ToBullet(Compose(collider.desc.pose, CenterOffset(collider))), true);
    ApplyMass(body, *body.compound);
    world.updateSingleAabb(body.rigid.get());
    return true;
  }

  // Builds the compound again from the body's enabled solid colliders and puts body and triggers
  // back into the world. The btRigidBody is kept, so its pose and its velocity on free axes carry
  // over. The body leaves the world first because Bullet's cached contacts refer to the old
  // shapes, which are freed on the way.
  void RebuildBody(BodyRecord& body) {
    RemoveRigid(body);
    body.compound = std::make_unique<btCompoundShape>();
    body.compoundChildren.clear();
    for (ColliderRecord* collider : body.colliders) {
      RemoveObject(*collider);
      if (!collider->desc.enabled) continue;
      BuildShape(*collider);
      if (collider->desc.isTrigger) continue;
      collider->object.reset();
      body.compound->addChildShape(ToBullet(Compose(collider->desc.pose, CenterOffset(*collider))),
                                   collider->bulletShape.get());
      body.compoundChildren.push_back(collider);
    }
    btCollisionShape& shape = body.compoundChildren.empty() ? static_cast<btCollisionShape&>(noShape) : *body.compound;
    body.rigid->setCollisionShape(&shape);
    // Mass comes before addRigidBody, which looks at the flags to tell moving bodies from still
    // ones and uses the mass to turn world gravity into a force.
    ApplyMass(body, shape);
    ApplyConstraints(body);
    world.addRigidBody(body.rigid.get());
    // Triggers go in as kinematic objects beside the body; inside the compound they would push
    // like its solid parts. FollowBody moves them along from here on.
    for (ColliderRecord* collider : body.colliders) {
      if (collider->desc.enabled && collider->desc.isTrigger) PlaceOwnObject(*collider, btCollisionObject::CF_KINEMATIC_OBJECT);
    }
  }

  void ApplyMass(BodyRecord& body, const btCollisionShape& shape) {
    btRigidBody& rigid = *body.rigid;
    if (body.isKinematic) {
      // body.mass stays as it was, so a switch back to dynamic restores it.
      rigid.setMassProps(0.0f, btVector3(0, 0, 0));
      // Mass zero marks a body static in Bullet; a kinematic one must not be, or it never moves.
      rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                              btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
      rigid.setMassProps(body.mass, LocalInertia(body, shape));
      rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid.updateInertiaTensor();
  }

  void ApplyConstraints(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    const glm::vec3 linear = LinearFactor(body.constraints);
    const glm::vec3 angular = AngularFactor(body.constraints);
    rigid.setLinearFactor(ToBullet(linear));
    rigid.setAngularFactor(ToBullet(angular));
    // Bullet integrates positions from the raw velocity, so frozen axes must hold none.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * ToBullet(linear));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * ToBullet(angular));
  }

  void FollowBody(BodyRecord& body) {
    for (ColliderRecord* collider : body.colliders) {
      if (!collider->object || collider->object->getBroadphaseHandle() == nullptr) continue;
      collider->object->setWorldTransform(ToBullet(Compose(ColliderFrame(*collider), CenterOffset(*collider))));
      world.updateSingleAabb(collider->object.get());
    }
  }

  void Teleport(BodyRecord& body, const btTransform& transform) {
    btRigidBody& rigid = *body.rigid;
    // The three transforms must agree. Bullet takes a kinematic body's next position from the
    // motion state and its speed from the distance to the interpolation transform, so a stale one
    // would send the body back or make the jump look like a very fast move.
    rigid.setWorldTransform(transform);
    rigid.setInterpolationWorldTransform(transform);
    body.motionState->setWorldTransform(transform);
    world.updateSingleAabb(&rigid);
    FollowBody(body);
  }

  // Pending moves: kinematic bodies get their target through the motion state, which Bullet
  // turns into a velocity for the step; dynamic bodies are simply placed.
  void ApplyPendingMove(BodyRecord& body) {
    if (!body.pendingPosition && !body.pendingRotation) return;
    // Starting from the current transform keeps whichever half was not asked for: a pending
    // position alone leaves the rotation as it is.
    btTransform target = body.rigid->getWorldTransform();
    if (body.pendingPosition) target.setOrigin(ToBullet(*body.pendingPosition));
    if (body.pendingRotation) target.setRotation(ToBullet(*body.pendingRotation));
    body.pendingPosition.reset();
    body.pendingRotation.reset();
    if (body.isKinematic) body.motionState->setWorldTransform(target);
    else Teleport(body, target);
  }

  // Leaves the collider without a body and not yet placed; the caller follows with Refresh or
  // Attach.
  void Detach(ColliderRecord& collider) {
    BodyRecord* body = collider.body;
    if (body == nullptr) return;
    // Taken while collider.body is still set, because the pose changes here from body-relative to
    // world. A collider at (1, 0, 0) on an unrotated body at (0, 5, 0) gets (1, 5, 0) and so stays
    // in place.
    collider.desc.pose = ColliderFrame(collider);
    std::erase(body->colliders, &collider);
    collider.body = nullptr;
    RebuildBody(*body);
  }

  void Attach(ColliderRecord& collider, BodyRecord& body) {
    RemoveObject(collider);
    collider.body = &body;
    body.colliders.push_back(&collider);
    // Sorted by handle, so the compound's child order depends on when colliders were created and
    // not on when they were attached: handle 2 attached after handle 5 still comes first.
    std::sort(body.colliders.begin(), body.colliders.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->handle < b->handle; });
    RebuildBody(body);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { impl_->world.setGravity(ToBullet(gravity)); }
glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(impl_->world.getGravity()); }

void PhysicsWorld::Step(float dt) {
  if (!(dt > 0.0f)) {
    Log::Error("PhysicsWorld: step of {} s refused, it must be positive", dt);
    return;
  }
  for (auto& [id, body] : impl_->bodies) impl_->ApplyPendingMove(*body);
  // One internal step of exactly dt: nothing is carried over or interpolated between calls.
  impl_->world.stepSimulation(dt, 1, dt);
  // The bodies have moved, but their triggers are separate objects, so they catch up here and
  // queries find them in the new place.
  for (auto& [id, body] : impl_->bodies) impl_->FollowBody(*body);
  impl_->contacts.Update(impl_->dispatcher, kTouchDistance);
}

const ContactReport& PhysicsWorld::Contacts() const { return impl_->contacts.Report(); }

BodyHandle PhysicsWorld::CreateBody(const BodyDesc& desc) {
  RequireMass(desc.mass);
  auto body = std::make_unique<BodyRecord>();
  body->handle = BodyHandle{++impl_->lastBody};
  body->userId = desc.userId;
  body->mass = desc.mass;
  body->isKinematic = desc.isKinematic;
  body->constraints = desc.constraints;
  body->motionState = std::make_unique<btDefaultMotionState>(ToBullet(desc.pose));
  // The body reads its starting transform from the motion state. It begins with the empty shape
  // and no inertia, and RebuildBody below sets both along with the flags.
  body->rigid = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(desc.mass, body->motionState.get(), &impl_->noShape));
  // Sleeping bodies stop reporting contacts and ignore kinematic pushes; the game never wants that.
  body->rigid->setActivationState(DISABLE_DEACTIVATION);
  Tag(*body->rigid, *body);
  const BodyHandle handle = body->handle;
  BodyRecord& record = *body;
  impl_->bodies.emplace(handle.value, std::move(body));
  impl_->RebuildBody(record);
  return handle;
}

void PhysicsWorld::DestroyBody(BodyHandle handle) {
  BodyRecord& body = impl_->Body(handle);
  // Colliders outlive their body: each one is detached with its world pose and then placed as a
  // static collider. Detach takes it off the list, which ends the loop, and rebuilds the body
  // without it before Refresh frees the old shape.
  while (!body.colliders.empty()) {
    ColliderRecord& collider = *body.colliders.back();
    impl_->Detach(collider);
    impl_->Refresh(collider);
  }
  impl_->RemoveRigid(body);
  impl_->bodies.erase(handle.value);
}

PhysicsUserId PhysicsWorld::BodyUserId(BodyHandle body) const { return impl_->Body(body).userId; }

void PhysicsWorld::SetPose(BodyHandle handle, const PhysicsPose& pose) {
  BodyRecord& body = impl_->Body(handle);
  // A move queued earlier must not override the new pose in the next step.
  body.pendingPosition.reset();
  body.pendingRotation.reset();
  impl_->Teleport(body, ToBullet(pose));
}

PhysicsPose PhysicsWorld::Pose(BodyHandle body) const { return ToPose(impl_->Body(body).rigid->getWorldTransform()); }

// The target is just noted until the next Step, so Pose keeps giving the old place till then, and
// a later call replaces an earlier one.
void PhysicsWorld::MovePosition(BodyHandle body, const glm::vec3& position) { impl_->Body(body).pendingPosition = position; }
void PhysicsWorld::MoveRotation(BodyHandle body, const glm::quat& rotation) { impl_->Body(body).pendingRotation = rotation; }

void PhysicsWorld::SetKinematic(BodyHandle handle, bool isKinematic) {
  BodyRecord& body = impl_->Body(handle);
  if (body.isKinematic == isKinematic) return;
  body.isKinematic = isKinematic;
  if (!isKinematic) {
    // The motion state may hold a target the body never reached; start from where it is.
    body.motionState->setWorldTransform(body.rigid->getWorldTransform());
  }
  // Bullet sorts bodies into moving and still ones as they are added, so a change of kind needs
  // the body added again.
  impl_->RebuildBody(body);
}

bool PhysicsWorld::IsKinematic(BodyHandle body) const { return impl_->Body(body).isKinematic; }

void PhysicsWorld::SetMass(BodyHandle handle, float mass) {
  RequireMass(mass);
  BodyRecord& body = impl_->Body(handle);
  body.mass = mass;
  impl_->RebuildBody(body);
}

float PhysicsWorld::Mass(BodyHandle body) const { return impl_->Body(body).mass; }

void PhysicsWorld::SetConstraints(BodyHandle handle, int constraints) {
  BodyRecord& body = impl_->Body(handle);
  body.constraints = constraints;
  impl_->ApplyConstraints(body);
}

int PhysicsWorld::Constraints(BodyHandle body) const { return impl_->Body(body).constraints; }

void PhysicsWorld::SetVelocity(BodyHandle handle, const glm::vec3& velocity) {
  BodyRecord& body = impl_->Body(handle);
  body.rigid->setLinearVelocity(ToBullet(velocity * LinearFactor(body.constraints)));
}

glm::vec3 PhysicsWorld::Velocity(BodyHandle body) const { return ToGlm(impl_->Body(body).rigid->getLinearVelocity()); }

void PhysicsWorld::SetAngularVelocity(BodyHandle handle, const glm::vec3& radiansPerSecond) {
  BodyRecord& body = impl_->Body(handle);
  body.rigid->setAngularVelocity(ToBullet(radiansPerSecond * AngularFactor(body.constraints)));
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyHandle body) const {
  return ToGlm(impl_->Body(body).rigid->getAngularVelocity());
}

void PhysicsWorld::AddForce(BodyHandle handle, const glm::vec3& force, ForceMode mode) {
  BodyRecord& body = impl_->Body(handle);
  // A kinematic body moves by its targets and ignores pushes. For a dynamic one of mass 2 and a
  // push of (0, 10, 0), Impulse adds 5 to the y velocity at once, while Force waits for the step
  // and adds 0.1 when dt is 0.02.
  if (body.isKinematic) return;
  // Bullet applies the body's linear factor to both, so frozen axes stay still.
  if (mode == ForceMode::Impulse) body.rigid->applyCentralImpulse(ToBullet(force));
  else body.rigid->applyCentralForce(ToBullet(force));
}

ColliderHandle PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
  RequireLayer(desc.layer);
  BodyRecord* body = desc.body ? &impl_->Body(desc.body) : nullptr;
  auto collider = std::make_unique<ColliderRecord>();
  collider->handle = ColliderHandle{++impl_->lastCollider};
  collider->desc = desc;
  // The record's body pointer says where the collider belongs from now on; a second copy of the
  // handle would go stale when the collider is moved to another body.
  collider->desc.body = {};
  collider->scaled = ScaledShape::From(desc.shape, desc.scale);
  const ColliderHandle handle = collider->handle;
  ColliderRecord& record = *collider;
  impl_->colliders.emplace(handle.value, std::move(collider));
  if (body != nullptr) impl_->Attach(record, *body);
  else impl_->Refresh(record);
  return handle;
}

void PhysicsWorld::DestroyCollider(ColliderHandle handle) {
  ColliderRecord& collider = impl_->Collider(handle);
  impl_->RemoveObject(collider);
  // The compound points at the shape this record owns, so the body is rebuilt without it before
  // the record is erased.
  if (collider.body != nullptr) {
    std::erase(collider.body->colliders, &collider);
    impl_->RebuildBody(*collider.body);
  }
  impl_->colliders.erase(handle.value);
}

PhysicsUserId PhysicsWorld::ColliderUserId(ColliderHandle collider) const { return impl_->Collider(collider).desc.userId; }

BodyHandle PhysicsWorld::BodyOf(ColliderHandle collider) const {
  const BodyRecord* body = impl_->Collider(collider).body;
  return body != nullptr ? body->handle : BodyHandle{};
}

void PhysicsWorld::AttachCollider(ColliderHandle handle, BodyHandle bodyHandle) {
  ColliderRecord& collider = impl_->Collider(handle);
  BodyRecord* body = bodyHandle ? &impl_->Body(bodyHandle) : nullptr;
  if (collider.body == body) return;
  impl_->Detach(collider);
  if (body != nullptr) impl_->Attach(collider, *body);
  else impl_->Refresh(collider);
}

void PhysicsWorld::SetColliderShape(ColliderHandle handle, const ColliderShape& shape) {
  ColliderRecord& collider = impl_->Collider(handle);
  collider.scaled = ScaledShape::From(shape, collider.desc.scale);
  collider.desc.shape = shape;
  impl_->Refresh(collider);
}

void PhysicsWorld::SetColliderScale(ColliderHandle handle, const glm::vec3& scale) {
  ColliderRecord& collider = impl_->Collider(handle);
  if (collider.desc.scale == scale) return;
  collider.scaled = ScaledShape::From(collider.desc.shape, scale);
  collider.desc.scale = scale;
  if (!impl_->Resize(collider)) impl_->Refresh(collider);
}

void PhysicsWorld::SetColliderPose(ColliderHandle handle, const PhysicsPose& pose) {
  ColliderRecord& collider = impl_->Collider(handle);
  collider.desc.pose = pose;
  // On a body the compound changes, so it is rebuilt. A static object is moved in place and its
  // box updated by hand, as the step does not refit sleeping objects. A disabled static collider
  // takes neither branch and keeps the pose for when it is enabled.
  if (collider.body != nullptr) {
    impl_->RebuildBody(*collider.body);
  } else if (collider.object && collider.object->getBroadphaseHandle() != nullptr) {
    collider.object->setWorldTransform(ToBullet(Compose(pose, CenterOffset(collider))));
    impl_->world.updateSingleAabb(collider.object.get());
  }
}

void PhysicsWorld::SetColliderEnabled(ColliderHandle handle, bool enabled) {
  ColliderRecord& collider = impl_->Collider(handle);
  if (collider.desc.enabled == enabled) return;
  collider.desc.enabled = enabled;
  impl_->Refresh(collider);
}

bool PhysicsWorld::IsColliderEnabled(ColliderHandle collider) const { return impl_->Collider(collider).desc.enabled; }

void PhysicsWorld::SetColliderTrigger(ColliderHandle handle, bool isTrigger) {
  ColliderRecord& collider = impl_->Collider(handle);
  if (collider.desc.isTrigger == isTrigger) return;
  collider.desc.isTrigger = isTrigger;
  impl_->Refresh(collider);
}

void PhysicsWorld::SetColliderLayer(ColliderHandle handle, int layer) {
  RequireLayer(layer);
  impl_->Collider(handle).desc.layer = layer;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                        std::vector<PhysicsUserId>& userIds) const {
  userIds.clear();
  // Refuses negative and NaN radii; zero passes and asks about a single point.
  if (!(radius >= 0.0f)) return 0;
  auto& found = impl_->overlapScratch;
  found.clear();
  OverlapCollector collector(center, radius, layerMask, found);
  // The query box is the one around the sphere: centre (0, 1, 0) and radius 2 give (-2, -1, -2) to
  // (2, 3, 2). Its corners reach beyond the sphere, so the collector is given the sphere itself
  // and the mask.
  impl_->VisitBroadphase(center - glm::vec3(radius), center + glm::vec3(radius), collector);
  std::sort(found.begin(), found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->handle < b->handle; });
  for (const ColliderRecord* collider : found) userIds.push_back(collider->desc.userId);
  return userIds.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  // Direction (0, -2, 0) with maxDistance 10 ends 10 below the origin, not 20, as the direction is
  // first brought to unit length. A hit fraction of 0.3 on that ray is a distance of 3.
  const glm::vec3 end = origin + direction / length * maxDistance;
  LayerRayCallback callback(ToBullet(origin), ToBullet(end), layerMask);
  impl_->world.rayTest(ToBullet(origin), ToBullet(end), callback);
  if (callback.HitCollider() == nullptr) return std::nullopt;
  const ColliderRecord& collider = *callback.HitCollider();
  return RaycastHit{ToGlm(callback.m_hitPointWorld), glm::normalize(ToGlm(callback.m_hitNormalWorld)),
                    callback.m_closestHitFraction * maxDistance, collider.handle, collider.desc.userId};
}

}  // namespace engine
