/*
 * Keeps an object's transform and its simulated body in agreement, with either side able to lead.
 * Enabling builds the body from the stored fields; disabling saves its velocities and destroys it,
 * so the fields speak for the body while there is none. Around a step, PushToWorld hands over
 * transform changes and pending moves, then PullFromWorld copies the result back. The last agreed
 * pose is kept in synced_, and a transform that differs from it counts as moved from outside.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(Rigidbody);

namespace {

PhysicsWorld& World() { return PhysicsSystem::Get().World(); }

// Exact comparison is enough because synced_ is read back from the transform, so an untouched one
// compares equal.
bool SamePose(const PhysicsPose& a, const PhysicsPose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

void Rigidbody::SetMass(float mass) {
  // The negated test refuses NaN as well as zero and negative masses.
  if (!(mass > 0.0f)) {
    Log::Error("Rigidbody on '{}': mass {} is not positive; keeping {}", GetObject().Name(), mass, mass_);
    return;
  }
  mass_ = mass;
  if (handle_) World().SetMass(handle_, mass);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  // Without a body the flag waits for OnEnable, which passes it on in the BodyDesc.
  if (!handle_) return;
  // Changing kind rebuilds the Bullet body; the motion it had carries over.
  const glm::vec3 velocity = Velocity();
  const glm::vec3 angularVelocity = AngularVelocity();
  World().SetKinematic(handle_, isKinematic);
  World().SetVelocity(handle_, velocity);
  World().SetAngularVelocity(handle_, angularVelocity);
}

int Rigidbody::Constraints() const { return constraints_; }

void Rigidbody::SetConstraints(int constraints) {
  constraints_ = constraints;
  if (handle_) World().SetConstraints(handle_, constraints);
}

glm::vec3 Rigidbody::Velocity() const { return handle_ ? World().Velocity(handle_) : velocity_; }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  // The stored copy is masked here and the world masks its own: with constraints 4, (1, 2, 3) is
  // kept as (1, 0, 3).
  velocity_ = velocity * LinearFactor(constraints_);
  if (handle_) World().SetVelocity(handle_, velocity);
}

glm::vec3 Rigidbody::AngularVelocity() const { return handle_ ? World().AngularVelocity(handle_) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(glm::vec3 radiansPerSecond) {
  angularVelocity_ = radiansPerSecond * AngularFactor(constraints_);
  if (handle_) World().SetAngularVelocity(handle_, radiansPerSecond);
}

glm::vec3 Rigidbody::Position() const {
  // A pending target wins, so adding 1 to Position() twice from 0 before a step asks for 2, not 1.
  if (movePosition_) return *movePosition_;
  return handle_ ? World().Pose(handle_).position : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
  if (moveRotation_) return *moveRotation_;
  return handle_ ? World().Pose(handle_).rotation : GetTransform().Rotation();
}

void Rigidbody::SetPosition(glm::vec3 position) {
  // A move still pending would otherwise override this placement in the next PushToWorld.
  movePosition_.reset();
  GetTransform().SetPosition(position);
  if (handle_) {
    // Recording the new pose keeps PushToWorld from taking this write for an outside move.
    synced_ = TransformPose();
    World().SetPose(handle_, synced_);
  }
}

void Rigidbody::SetRotation(glm::quat rotation) {
  moveRotation_.reset();
  GetTransform().SetRotation(rotation);
  if (handle_) {
    synced_ = TransformPose();
    World().SetPose(handle_, synced_);
  }
}

void Rigidbody::MovePosition(glm::vec3 position) { movePosition_ = position; }
void Rigidbody::MoveRotation(glm::quat rotation) { moveRotation_ = glm::normalize(rotation); }

// Without a body the force is dropped, not saved for later.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (handle_) World().AddForce(handle_, force, mode);
}

void Rigidbody::Visit(FieldVisitor& visitor) {
  visitor.Field("mass", mass_);
  visitor.Field("isKinematic", isKinematic_);
  visitor.Field("useGravity", useGravity_);
  visitor.Field("velocity", velocity_);
  visitor.Field("angularVelocity", angularVelocity_);
  visitor.Field("constraints", constraints_);
}

// Must come before OnEnable, which puts the id into the BodyDesc.
void Rigidbody::Awake() { userId_ = PhysicsSystem::Get().Register(*this); }

void Rigidbody::OnEnable() {
  // Visit exposes mass_ directly, past the check in SetMass, so it is checked again before the
  // body is built.
  if (!(mass_ > 0.0f)) {
    Log::Error("Rigidbody on '{}': mass {} is not positive; using 1", GetObject().Name(), mass_);
    mass_ = 1.0f;
  }
  BodyDesc desc;
  desc.pose = synced_ = TransformPose();
  desc.mass = mass_;
  desc.isKinematic = isKinematic_;
  desc.constraints = constraints_;
  desc.userId = userId_;
  handle_ = World().CreateBody(desc);
  World().SetVelocity(handle_, velocity_);
  World().SetAngularVelocity(handle_, angularVelocity_);
  // Runs once handle_ is set, so the colliders looking for a body can find this one.
  for (Collider* collider : GetObject().GetComponentsInChildren<Collider>(true)) collider->FindBody();
}

void Rigidbody::OnDisable() {
  // Read before DestroyBody, after which the handle is stale and would throw; OnEnable gives both
  // velocities to the next body.
  velocity_ = World().Velocity(handle_);
  angularVelocity_ = World().AngularVelocity(handle_);
  World().DestroyBody(handle_);
  handle_ = {};
  for (Collider* collider : GetObject().GetComponentsInChildren<Collider>(true)) {
    if (collider->AttachedRigidbody() == this) collider->FindBody(this);
  }
}

void Rigidbody::OnDestroy() { PhysicsSystem::Get().Unregister(*this); }

void Rigidbody::PushToWorld(const glm::vec3& gravity) {
  PhysicsWorld& world = World();
  const PhysicsPose pose = TransformPose();
  if (!SamePose(pose, synced_)) {
    if (isKinematic_) {
      world.MovePosition(handle_, pose.position);
      world.MoveRotation(handle_, pose.rotation);
    } else {
      world.SetPose(handle_, pose);
    }
    synced_ = pose;
  }
  // Requested moves come after the transform's own change, so they win when both happened before
  // the same step.
  if (movePosition_) world.MovePosition(handle_, *movePosition_);
  if (moveRotation_) world.MoveRotation(handle_, *moveRotation_);
  // Cancels gravity with an equal, opposite force, renewed before each step: mass 2 under (0, -10,
  // 0) gets (0, 20, 0).
  if (!useGravity_ && !isKinematic_) world.AddForce(handle_, -gravity * mass_, ForceMode::Force);
}

void Rigidbody::PullFromWorld() {
  // Noted before the requests are cleared, since it decides below whether a kinematic pose is
  // copied back.
  const bool moved = movePosition_ || moveRotation_;
  movePosition_.reset();
  moveRotation_.reset();
  // A kinematic body that merely followed its transform has nothing to return; after a requested
  // move the transform still lags behind the body.
  if (isKinematic_ && !moved) return;
  WriteTransform(World().Pose(handle_));
}

PhysicsPose Rigidbody::TransformPose() const { return {GetTransform().Position(), GetTransform().Rotation()}; }

void Rigidbody::WriteTransform(const PhysicsPose& pose) {
  Transform& transform = GetTransform();
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
  // Read back: a parent's matrix rounds the values, and the next step must not see a move.
  synced_ = TransformPose();
}

}  // namespace engine
