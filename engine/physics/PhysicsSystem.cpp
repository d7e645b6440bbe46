/*
 * Drives the registered physics components through each fixed step and turns the world's contact
 * report into listener calls. Registering gives a component an id, and contacts name their
 * colliders by these ids, which FindCollider maps back. Since ids and not pointers link the report
 * to components, a collider that is unregistered during a callback is noticed and skipped.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/RuntimeInitialize.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

[[maybe_unused]] const bool registeredAtBoot = RuntimeInitialize::Add([] { PhysicsSystem::Get().ResetIfUnused(); });

}  // namespace

PhysicsSystem& PhysicsSystem::Get() {
  // Never torn down: components may still let go of their parts while statics are destroyed.
  static PhysicsSystem* const system = new PhysicsSystem();
  return *system;
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {
  queryIds_.reserve(kRoomForQueryIds);
  Application::AddSystem(*this);
}

void PhysicsSystem::ResetIfUnused() {
  Application::AddSystem(*this);
  // lastId_ runs on into the new world, so an id from the old one cannot match a newer component.
  if (colliders_.empty() && bodies_.empty()) world_ = std::make_unique<PhysicsWorld>();
}

// Colliders and bodies draw from one counter that is raised before use: a collider, a body and a
// collider get 1, 2 and 3, and 0 stays free. The collider must keep its id, as Unregister erases
// by it.
PhysicsUserId PhysicsSystem::Register(Collider& collider) {
  colliders_.push_back(&collider);
  colliderById_[++lastId_] = &collider;
  return lastId_;
}

void PhysicsSystem::Unregister(Collider& collider) {
  std::erase(colliders_, &collider);
  colliderById_.erase(collider.UserId());
}

PhysicsUserId PhysicsSystem::Register(Rigidbody& body) {
  bodies_.push_back(&body);
  // Bodies need no map entry, because contact pairs name colliders.
  return ++lastId_;
}

void PhysicsSystem::Unregister(Rigidbody& body) { std::erase(bodies_, &body); }

Collider* PhysicsSystem::FindCollider(PhysicsUserId userId) const {
  const auto found = colliderById_.find(userId);
  return found == colliderById_.end() ? nullptr : found->second;
}

void PhysicsSystem::OnFixedStep(float fixedDeltaTime) {
  const glm::vec3 gravity = world_->Gravity();
  // The handle tests skip registered components that have no part in the world at the moment.
  for (Rigidbody* body : bodies_) {
    if (body->Handle()) body->PushToWorld(gravity);
  }
  for (Collider* collider : colliders_) {
    if (collider->Handle()) collider->SyncToWorld();
  }
  world_->Step(fixedDeltaTime);
  for (Rigidbody* body : bodies_) {
    if (body->Handle()) body->PullFromWorld();
  }
}

void PhysicsSystem::OnAfterFixedStep() {
  // Listeners may switch colliders off as they hear a contact; that only queues exits for the
  // next step, so the report stays as it is while it is handed out.
  const ContactReport& report = world_->Contacts();
  for (const ContactPair& pair : report.collisionExit) {
    DeliverCollision(pair, {}, [](CollisionListener& listener, const Collision& c) { listener.OnCollisionExit(c); });
  }
  for (const ContactPair& pair : report.triggerExit) {
    DeliverTrigger(pair, [](CollisionListener& listener, Collider& other) { listener.OnTriggerExit(other); });
  }
  for (const CollisionContact& contact : report.collisionEnter) {
    DeliverCollision(contact, contact.points,
                     [](CollisionListener& listener, const Collision& c) { listener.OnCollisionEnter(c); });
  }
  for (const ContactPair& pair : report.triggerEnter) {
    DeliverTrigger(pair, [](CollisionListener& listener, Collider& other) { listener.OnTriggerEnter(other); });
  }
  // A pair that entered in this step is in the stay list too, so its listeners hear enter and then
  // stay in one step.
  for (const ContactPair& pair : report.triggerStay) {
    DeliverTrigger(pair, [](CollisionListener& listener, Collider& other) { listener.OnTriggerStay(other); });
  }
}

// A's side hears first with the points as reported, then B's side with the normals turned round:
// (0, 1, 0) becomes (0, -1, 0). The flipped copy leaves the report as it was and reuses its
// buffer. If either collider is gone, the call ends there.
template <typename Call>
void PhysicsSystem::DeliverCollision(const ContactPair& pair, std::span<const ContactPoint> points, Call call) {
  Collider* a = FindCollider(pair.userA);
  Collider* b = FindCollider(pair.userB);
  if (a == nullptr || b == nullptr) return;
  Notify(*a, [&](CollisionListener& listener) { call(listener, Collision{*b, points}); });
  flippedPoints_.assign(points.begin(), points.end());
  for (ContactPoint& point : flippedPoints_) point.normal = -point.normal;
  // Looked up again because A's listeners may have removed either collider.
  a = FindCollider(pair.userA);
  b = FindCollider(pair.userB);
  if (a == nullptr || b == nullptr) return;
  Notify(*b, [&](CollisionListener& listener) { call(listener, Collision{*a, flippedPoints_}); });
}

template <typename Call>
void PhysicsSystem::DeliverTrigger(const ContactPair& pair, Call call) {
  Collider* a = FindCollider(pair.userA);
  Collider* b = FindCollider(pair.userB);
  if (a == nullptr || b == nullptr) return;
  Notify(*a, [&](CollisionListener& listener) { call(listener, *b); });
  a = FindCollider(pair.userA);
  b = FindCollider(pair.userB);
  if (a == nullptr || b == nullptr) return;
  Notify(*b, [&](CollisionListener& listener) { call(listener, *a); });
}

template <typename Call>
void PhysicsSystem::Notify(Collider& receiver, Call call) {
  // The body's object is picked before any listener runs, so the receiver is not needed
  // afterwards. It stays null when the body sits on the collider's own object, whose listeners
  // would otherwise hear the contact twice.
  Object& own = receiver.GetObject();
  Rigidbody* body = receiver.AttachedRigidbody();
  Object* bodyObject = body != nullptr && &body->GetObject() != &own ? &body->GetObject() : nullptr;
  NotifyObject(own, call);
  if (bodyObject != nullptr) NotifyObject(*bodyObject, call);
}

template <typename Call>
void PhysicsSystem::NotifyObject(Object& object, Call call) {
  // By index: a listener may add components to its object while it hears the contact.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    // Checked at each turn, so a component switched off by an earlier listener is passed over.
    if (!component.IsActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<CollisionListener*>(&component)) call(*listener);
  }
}

}  // namespace engine
