#include "run/ModelAnimator.h"

#include "engine/render/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "run/RunTween.h"

namespace game {

REGISTER_COMPONENT(ModelAnimator);

namespace {

constexpr const char* kCurledState = "Roll";
constexpr const char* kCurlingState = "PreRoll";

}  // namespace

void ModelAnimator::SetTrigger(const std::string& name) {
  triggers_.push_back(name);
  if (auto* animator = GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(name);
}

// Curling follows the roll itself rather than a trigger of its own, so every way the run starts
// or resumes rolling (the start hold ending, a landing) curls the character up.
void ModelAnimator::Update() {
  if (!HolderRolls()) return;
  auto* animator = GetComponentInChildren<engine::Animator>(true);
  if (animator == nullptr || animator->IsInState(kCurledState) || animator->IsInState(kCurlingState)) return;
  animator->Play(kCurledState);
}

// The goal's half turn about y and the jump's fixed tilt are not a roll.
bool ModelAnimator::HolderRolls() const {
  engine::Transform* holder = GetTransform().Parent();
  if (holder == nullptr) return false;
  const RunTween* tween = RunTween::Find(holder->GetObject(), TweenKind::Rotation);
  return tween != nullptr && tween->IsPlaying() && tween->style == TweenStyle::Loop && tween->from.x != tween->to.x;
}

}  // namespace game
