/*
 * Mirrors a collider component into the physics world. Awake obtains the user id, OnEnable creates
 * the world collider from the current fields and joins it to a body, and OnDisable destroys it
 * again. While it exists, setters pass changes on at once and SyncToWorld passes on those of the
 * transform and layer; while handle_ is empty, setters only store. The cached pose, scale and
 * layer record what was last matched, so unchanged values are not sent again.
 */
#include "engine/physics/Collider.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

// "BoxCollider", as the prefab data names it.
std::string_view ShortName(const std::string& typeName) {
  // rfind takes the last "::", so "engine::BoxCollider" gives "BoxCollider". The result views into
  // `typeName`, which must outlive it.
  const std::size_t colons = typeName.rfind("::");
  return colons == std::string::npos ? std::string_view(typeName) : std::string_view(typeName).substr(colons + 2);
}

// Exact comparison on purpose: even a tiny real move must reach the world.
bool SamePose(const PhysicsPose& a, const PhysicsPose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

PhysicsPose WorldPoseOf(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

// Built from the local values below the body, not from world poses, so a moving body does not
// make its child colliders look moved through rounding.
PhysicsPose PoseBelow(const Transform& ancestor, const Transform& child) {
  // `child` must be `ancestor` or lie below it, as the walk ends only there. A child at (1, 0, 0)
  // under a parent at (0, 3, 0) with scale 2 and no rotation comes to (2, 3, 0). The ancestor's
  // own position and rotation are left out because the body carries them; its scale is applied
  // last.
  PhysicsPose pose;
  for (const Transform* at = &child; at != &ancestor; at = at->Parent()) {
    pose.position = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * pose.position);
    pose.rotation = at->LocalRotation() * pose.rotation;
  }
  pose.position *= ancestor.LossyScale();
  return pose;
}

}  // namespace

void Collider::SetIsTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  // Without a handle the flag is only stored, and OnEnable puts it in the description.
  if (handle_) PhysicsSystem::Get().World().SetColliderTrigger(handle_, isTrigger);
}

void Collider::SetCenter(glm::vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::Visit(FieldVisitor& visitor) {
  visitor.Field("isTrigger", isTrigger_);
  visitor.Field("center", center_);
}

// Must run before OnEnable, which copies the id into the world collider.
void Collider::Awake() { userId_ = PhysicsSystem::Get().Register(*this); }

// The collider starts out at its world pose; FindBody at the end then attaches it and replaces the
// pose if a body is found.
void Collider::OnEnable() {
  ColliderDesc desc;
  desc.shape = Shape();
  desc.scale = scale_ = GetTransform().LossyScale();
  desc.pose = pose_ = WorldPoseOf(GetTransform());
  desc.userId = userId_;
  desc.layer = layer_ = GetObject().Layer();
  // layer_ keeps the object's real value while the world gets 0, so SyncToWorld sees no change
  // until the object's layer is altered.
  if (layer_ < 0 || layer_ >= kLayerCount) {
    Log::Error("{} on '{}': layer {} is not 0 to 31; colliding on layer 0", ShortName(TypeName()), GetObject().Name(), layer_);
    desc.layer = 0;
  }
  desc.isTrigger = isTrigger_;
  handle_ = PhysicsSystem::Get().World().CreateCollider(desc);
  FindBody();
}

void Collider::OnDisable() {
  PhysicsSystem::Get().World().DestroyCollider(handle_);
  handle_ = {};
  body_ = nullptr;
}

void Collider::OnDestroy() { PhysicsSystem::Get().Unregister(*this); }

// Starts at the collider's own object, so a rigidbody there wins over one higher up. Bodies
// without a handle are passed over, and `leaving` is skipped even if it still has one.
void Collider::FindBody(const Rigidbody* leaving) {
  if (!handle_) return;
  for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
    auto* body = at->GetObject().GetComponent<Rigidbody>();
    if (body != nullptr && body != leaving && body->Handle()) return Attach(body);
  }
  Attach(nullptr);
}

void Collider::Attach(Rigidbody* body) {
  PhysicsWorld& world = PhysicsSystem::Get().World();
  // Set before PoseWanted, which uses body_ to choose between a world pose and one relative to the
  // body.
  body_ = body;
  world.AttachCollider(handle_, body ? body->Handle() : BodyHandle{});
  pose_ = PoseWanted();
  world.SetColliderPose(handle_, pose_);
  // Makes the next SyncToWorld compare again, unless the transform's move count is itself 0.
  seenMoves_ = 0;
}

PhysicsPose Collider::PoseWanted() const {
  if (body_ == nullptr) return WorldPoseOf(GetTransform());
  return PoseBelow(body_->GetTransform(), GetTransform());
}

// Expects a live handle, as it does not test for one the way the setters do.
void Collider::SyncToWorld() {
  PhysicsWorld& world = PhysicsSystem::Get().World();
  const int layer = GetObject().Layer();
  // A layer outside 0 to 31 is ignored here, leaving the collider on its last one.
  if (layer != layer_ && layer >= 0 && layer < kLayerCount) world.SetColliderLayer(handle_, layer_ = layer);
  const Transform& transform = GetTransform();
  if (transform.Moves() == seenMoves_) return;
  // Reading the world matrix cleans the transform, so its next move counts again.
  transform.LocalToWorldMatrix();
  seenMoves_ = transform.Moves();
  const glm::vec3 scale = transform.LossyScale();
  if (scale != scale_) world.SetColliderScale(handle_, scale_ = scale);
  // On the body's own object the relative pose stays the same however the body moves.
  if (body_ != nullptr && &body_->GetObject() == &GetObject()) return;
  const PhysicsPose pose = PoseWanted();
  // For a child collider, movement of the body alone gives an equal pose, so nothing is sent.
  if (!SamePose(pose, pose_)) world.SetColliderPose(handle_, pose_ = pose);
}

void Collider::ShapeChanged() {
  // A disabled collider needs no update, since OnEnable builds the shape afresh.
  if (handle_) PhysicsSystem::Get().World().SetColliderShape(handle_, Shape());
}

float Collider::CheckedSize(float value, const char* field) const {
  // Zero is accepted; -0.5 is logged and becomes 0, while the component's field keeps its value.
  if (value >= 0.0f) return value;
  Log::Error("{} on '{}': {} {} is negative; using 0", ShortName(TypeName()), GetObject().Name(), field, value);
  return 0.0f;
}

}  // namespace engine
