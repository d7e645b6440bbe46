/*
 * Derives world values from local position, rotation and scale by walking up the parents. The
 * world matrix is cached: MarkWorldDirty flags a transform and its subtree, and LocalToWorldMatrix
 * rebuilds on demand from the parent's matrix. World setters convert into the parent's space and
 * store local values. A parent owns its children's objects, so SetParent moves ownership through
 * ReleaseChild and AdoptChild, or through World for roots.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Maps an angle into the range from 0 up to 360. fmod keeps the sign, so -450 gives -90 and then
// 270.
float NormalizedDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Values a hair below 360 come from rounding; show them, and -0, as 0.
  return wrapped >= 359.9995f || wrapped == 0.0f ? 0.0f : wrapped;
}

glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
  glm::vec3 result;
  // Nothing can undo a zero parent scale; 0 is used instead of an infinity or NaN.
  for (int axis = 0; axis < 3; ++axis) result[axis] = b[axis] != 0.0f ? a[axis] / b[axis] : 0.0f;
  return result;
}

}  // namespace

glm::quat QuaternionFromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Applied from right to left about fixed axes: first Z, then X, then Y. EulerFromQuaternion
  // relies on this order.
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuaternion(glm::quat rotation) {
  // The matrix is Ry * Rx * Rz; m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the entry a hair past 1, where asin would give NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90 degrees, Y and Z turn about the same axis and only their combination is
    // known. Z stays 0 and Y takes it all: (90, 30, 10) comes back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {NormalizedDegrees(degrees.x), NormalizedDegrees(degrees.y), NormalizedDegrees(degrees.z)};
}

Transform::Transform(Object& owner) : owner_(owner) {}
Transform::~Transform() = default;

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

void Transform::MarkWorldDirty() {
  // A dirty transform already has a dirty subtree, because a child's matrix is rebuilt only after
  // its parent's. Stopping here is therefore enough, and moves_ grows by one however many changes
  // come before the next rebuild.
  if (worldDirty_) return;
  worldDirty_ = true;
  ++moves_;
  for (const auto& child : children_) child->GetTransform().MarkWorldDirty();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
  const glm::quat local = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
  SetLocalRotation(local);
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::LossyScale() const {
  // A per-axis product that ignores rotation between levels, so it is exact only while the axes
  // line up.
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::mat4 Transform::LocalMatrix() const {
  return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
         glm::scale(glm::mat4(1.0f), localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  if (worldDirty_) {
    // The parent is brought up to date first, so a clean transform never sits below a dirty one;
    // the early exit in MarkWorldDirty depends on that.
    localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    worldDirty_ = false;
  }
  return localToWorld_;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(Rotation()) * direction;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf climbs from the new parent; a hit would close a loop of ownership.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Transform: cannot parent \"{}\" under its own descendant \"{}\"", owner_.Name(),
               parent->GetObject().Name());
    return;
  }
  const bool isTemplate = owner_.GetResidence() == Residence::Template;
  if ((parent == nullptr && isTemplate) ||
      (parent != nullptr && isTemplate != (parent->GetObject().GetResidence() == Residence::Template))) {
    Log::Error("Transform: \"{}\" cannot move between a prefab template and the scene", owner_.Name());
    return;
  }
  // World values are taken before the release, since ReleaseChild clears parent_ and with it what
  // the local values are relative to.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  std::unique_ptr<Object> self =
      parent_ ? parent_->ReleaseChild(owner_) : World::Get().ReleaseRoot(owner_);
  if (!self) {
    // A template's root belongs to whoever loaded it, not to a parent it could move from.
    Log::Error("Transform: \"{}\" is the root of a prefab template and cannot be reparented", owner_.Name());
    return;
  }
  if (parent != nullptr) {
    parent->AdoptChild(std::move(self));
  } else {
    // A detached object keeps its residence, so one taken from a persistent tree stays persistent.
    World::Get().AdoptRoot(std::move(self), owner_.GetResidence());
  }
  if (worldPositionStays) {
    // parent_ is the new parent by now, so these setters convert into its space. Without the flag
    // the local values stay, and the object shifts in the world with its new parent.
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent_ ? SafeDivide(scale, parent_->LossyScale()) : scale);
  }
  owner_.RefreshActiveInHierarchy();
}

Transform& Transform::GetChild(std::size_t index) const { return children_.at(index)->GetTransform(); }

std::size_t Transform::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &owner_) return i;
  }
  return 0;
}

Transform& Transform::Root() { return parent_ ? parent_->Root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at != nullptr; at = at->parent_) {
    // The walk starts at this transform, so it counts as its own child.
    if (at == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->Name() != head) continue;
    Transform& found = child->GetTransform();
    if (slash == std::string_view::npos) return &found;
    // Siblings may share a name: for "A/B", if the first A has no B, the next A is tried.
    if (Transform* deeper = found.Find(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

void Transform::AdoptChild(std::unique_ptr<Object> child) {
  Transform& childTransform = child->GetTransform();
  childTransform.parent_ = this;
  childTransform.MarkWorldDirty();
  // The whole subtree takes the parent's residence, so a child put under a persistent object
  // becomes persistent too.
  child->SetResidenceInTree(owner_.GetResidence());
  children_.push_back(std::move(child));
}

std::unique_ptr<Object> Transform::ReleaseChild(Object& child) {
  const auto at = std::find_if(children_.begin(), children_.end(),
                               [&](const std::unique_ptr<Object>& c) { return c.get() == &child; });
  if (at == children_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<Object> released = std::move(*at);
  children_.erase(at);
  released->GetTransform().parent_ = nullptr;
  released->GetTransform().MarkWorldDirty();
  return released;
}

}  // namespace engine
