/*
 * Swings named child parts around their rest pose and scales the whole object, as the current
 * state of the pose table says. Start records the parts and their rest poses; SetTrigger and Play
 * choose states; LateUpdate takes the latest trigger, advances the state's time, follows a
 * finished state to its next one and writes the transforms. The current state is a pointer into
 * the table, so its poses must stay in place while in use.
 */
#include "engine/render/Animator.h"

#include <cmath>
#include <set>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

Transform* FindBelow(Transform& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    Transform& transform = child->GetTransform();
    if (child->Name() == name) return &transform;
    if (Transform* found = FindBelow(transform, name)) return found;
  }
  return nullptr;
}

void WarnOnce(std::string_view what, std::string_view name) {
  static std::set<std::string, std::less<>> warned;
  if (warned.insert(fmt::format("{} {}", what, name)).second) Log::Warning("Animator: no {} \"{}\"", what, name);
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
  if (PoseTable::Current().ForTrigger(name) == nullptr) {
    WarnOnce("state answers the trigger", name);
    return;
  }
  // Moves a repeated name to the end: with a, b pending, setting a again gives b, a, and a wins.
  ResetTrigger(name);
  pending_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(pending_, name);
}

void Animator::Play(std::string_view state) {
  const CharacterPose* pose = PoseTable::Current().Find(state);
  if (pose == nullptr) {
    WarnOnce("state is named", state);
    return;
  }
  if (!PoseTable::Current().IsFinal(State())) Enter(*pose);
}

void Animator::Visit(FieldVisitor& visitor) { visitor.Field("speed", speed_); }

void Animator::Start() { FindParts(); }

void Animator::LateUpdate() {
  TakePendingTrigger();
  stateTime_ += Time::DeltaTime() * speed_;
  const CharacterPose& state = State();
  // Enter restarts the time at zero, so overshoot is dropped: a state of 0.5 s left at 0.52 s
  // starts the next one at 0, not 0.02.
  if (!state.loops && !state.next.empty() && stateTime_ >= state.duration) {
    if (const CharacterPose* next = PoseTable::Current().Find(state.next)) Enter(*next);
  }
  ApplyPose();
}

void Animator::FindParts() {
  parts_.clear();
  for (const std::string& name : PoseTable::Current().partNames) {
    Transform* transform = FindBelow(GetTransform(), name);
    if (transform == nullptr) continue;
    // The transforms as they are now become the rest pose, so this must run before ApplyPose has
    // moved them.
    parts_.push_back({name, {transform, transform->LocalPosition(), transform->LocalRotation()}});
  }
}

void Animator::TakePendingTrigger() {
  if (pending_.empty()) return;
  // A trigger left over from an earlier moment would replay a stale move later, so only the
  // latest counts; and nothing brings a dead character back.
  const CharacterPose* pose = PoseTable::Current().ForTrigger(pending_.back());
  pending_.clear();
  if (pose != nullptr && !PoseTable::Current().IsFinal(State())) Enter(*pose);
}

void Animator::Enter(const CharacterPose& pose) {
  state_ = &pose;
  stateTime_ = 0.0f;
}

void Animator::ApplyPose() {
  const CharacterPose& state = State();
  // At 2 cycles per second and 0.125 s the angle is pi/2: phase 0 swings fully to +1, phase 0.5 to
  // -1.
  const float angle = glm::two_pi<float>() * state.cyclesPerSecond * stateTime_;
  for (auto& [name, part] : parts_) {
    Transform* transform = part.transform.Get();
    if (transform == nullptr) continue;
    glm::vec3 rotation(0.0f);
    glm::vec3 position(0.0f);
    for (const PartMotion& motion : state.motions) {
      if (motion.part != name) continue;
      const float swing = std::sin(angle + glm::two_pi<float>() * motion.phase);
      // Assigned, not added: the last motion for a part wins, and a part without one returns to
      // rest.
      rotation = motion.rotation + motion.rotationSwing * swing;
      position = motion.position + motion.positionSwing * swing;
    }
    transform->SetLocalPosition(part.restPosition + position);
    transform->SetLocalRotation(part.restRotation * QuaternionFromEuler(rotation));
  }
  ApplyScale();
}

// The middle keeps its place in the parent: the object moves by what the growth shifts it. Only
// the change of scale is applied, so whatever else places the object keeps its say.
void Animator::ApplyScale() {
  const float scale = State().scale;
  if (scale == appliedScale_) return;
  Transform& own = GetTransform();
  // The next change divides by the scale applied now, so a state's scale must not be zero.
  const glm::vec3 unscaled = own.LocalScale() / appliedScale_;
  const glm::vec3 middle = own.LocalRotation() * (unscaled * PoseTable::Current().middle);
  // Going from scale 1 to 2 with the middle at height 1 and no rotation, the object moves by (1 -
  // 2) * 1 = -1; the middle, now 2 above it, stays where it was.
  own.SetLocalPosition(own.LocalPosition() + (appliedScale_ - scale) * middle);
  own.SetLocalScale(unscaled * scale);
  appliedScale_ = scale;
}

}  // namespace engine
