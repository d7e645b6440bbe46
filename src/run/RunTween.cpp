/*
 * Animates one transform property by moving a factor between 0 and 1 and mixing `from` and `to`
 * through the curve. Begin finds or adds the tween, captures the current value and starts it;
 * after that, Update waits out the delay, advances the factor and writes the result. The enabled
 * flag doubles as the playing state, so stopping a tween leaves the property where it was.
 */
#include "run/RunTween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(RunTween);

namespace {

glm::vec3 CurrentValue(engine::Transform& transform, TweenKind kind) {
  switch (kind) {
    case TweenKind::Position: return transform.LocalPosition();
    case TweenKind::Scale: return transform.LocalScale();
    case TweenKind::Rotation: return transform.LocalEulerAngles();
  }
  return {};
}

}  // namespace

RunTween& RunTween::Begin(engine::Object& object, TweenKind kind, glm::vec3 target, float seconds) {
  RunTween* tween = Find(object, kind);
  if (tween == nullptr) {
    tween = object.AddComponent<RunTween>();
    tween->kind = kind;
  }
  // A reused tween may carry another style or delay, so both are reset. The curve is kept, and
  // callers set their own on the returned tween.
  tween->style = TweenStyle::Once;
  // Must be read before ResetToBeginning, which writes the value at factor 0 to the transform.
  tween->from = CurrentValue(object.GetTransform(), kind);
  tween->to = target;
  tween->duration = seconds;
  tween->delay = 0.0f;
  tween->ResetToBeginning();
  tween->PlayForward();
  return *tween;
}

void RunTween::Prepare(engine::Object& object, TweenKind kind) {
  if (Find(object, kind) != nullptr) return;
  RunTween* tween = object.AddComponent<RunTween>();
  tween->kind = kind;
  // An enabled tween plays, so this one is stopped before its zero `from` and `to` can reach the
  // object.
  tween->Stop();
}

RunTween* RunTween::Find(const engine::Object& object, TweenKind kind) {
  RunTween* found = nullptr;
  for (const auto& component : object.Components()) {
    auto* tween = dynamic_cast<RunTween*>(component.get());
    if (tween != nullptr && tween->kind == kind) found = tween;
  }
  return found;
}

RunTween* RunTween::FindInParents(engine::Object& object) { return object.GetComponentInParent<RunTween>(); }

void RunTween::PlayForward() { Play(true); }
void RunTween::PlayReverse() { Play(false); }

void RunTween::ResetToBeginning() {
  factor_ = 0.0f;
  waited_ = 0.0f;
  Apply();
}

// The factor is kept, so turning round midway continues from the current value; only the delay
// starts over.
void RunTween::Play(bool forward) {
  forward_ = forward;
  waited_ = 0.0f;
  SetEnabled(true);
}

void RunTween::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("kind", kind);
  visitor.Field("style", style);
  visitor.Field("from", from);
  visitor.Field("to", to);
  visitor.Field("duration", duration);
  visitor.Field("delay", delay);
  visitor.Field("curve", curve);
}

void RunTween::Update() {
  float dt = engine::Time::DeltaTime();
  if (waited_ < delay) {
    waited_ += dt;
    if (waited_ < delay) return;
    // Just the time past the delay counts: with a delay of 0.5 and 0.48 waited, a frame of 0.05
    // leaves 0.03 to play.
    dt = waited_ - delay;
  }
  // A duration of zero takes a full step at once, which also avoids dividing by it.
  Advance(duration > 0.0f ? dt / duration : 1.0f);
  Apply();
}

void RunTween::Advance(float step) {
  factor_ += forward_ ? step : -step;
  if (factor_ >= 0.0f && factor_ <= 1.0f) return;
  switch (style) {
    case TweenStyle::Once:
      // Update calls Apply after this, so the exact end value is still written although the tween
      // is now disabled.
      factor_ = std::clamp(factor_, 0.0f, 1.0f);
      SetEnabled(false);
      break;
    case TweenStyle::Loop:
      // The overshoot is carried over: 1.1 becomes 0.1 going forward, and -0.1 becomes 0.9 in
      // reverse.
      factor_ -= forward_ ? 1.0f : -1.0f;
      break;
    case TweenStyle::PingPong:
      // The overshoot is reflected: 1.2 becomes 0.8 and the direction flips.
      factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
      forward_ = !forward_;
      break;
  }
}

void RunTween::Apply() {
  const glm::vec3 value = glm::mix(from, to, curve.Evaluate(factor_));
  engine::Transform& transform = GetTransform();
  switch (kind) {
    case TweenKind::Position: transform.SetLocalPosition(value); break;
    case TweenKind::Scale: transform.SetLocalScale(value); break;
    case TweenKind::Rotation: transform.SetLocalEulerAngles(value); break;
  }
}

}  // namespace game
