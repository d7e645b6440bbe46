/*
 * Turns frame time into a clamped factor and passes the curve's value at that factor to the
 * subclass through Apply. Enabling puts the tween in the live list and disabling takes it out,
 * leaving the playing flag alone. Advance uses up the delay first, then Step moves the factor and
 * settles what happens at an end.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

void UITweener::Visit(FieldVisitor& visitor) {
  visitor.Field("duration", duration_);
  visitor.Field("delay", delay_);
  visitor.Field("curve", curve_);
  visitor.Field("style", style_);
  visitor.Field("ignoreTimeScale", ignoreTimeScale_);
  visitor.Field("playOnEnable", playOnEnable_);
}

void UITweener::OnEnable() {
  LiveComponents<UITweener>::Add(*this);
  if (!playOnEnable_) return;
  forward_ = true;
  ResetToBeginning();
  Play(true);
}

void UITweener::OnDisable() { LiveComponents<UITweener>::Remove(*this); }

void UITweener::Play(bool forward) {
  // A call during play only changes direction: the factor and any remaining delay carry on.
  if (!playing_) delayLeft_ = delay_;
  forward_ = forward;
  playing_ = true;
}

void UITweener::ResetToBeginning() {
  delayLeft_ = delay_;
  Sample(forward_ ? 0.0f : 1.0f);
}

void UITweener::Sample(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  Apply(curve_.Evaluate(factor_));
}

void UITweener::SetDelay(float seconds) {
  delay_ = seconds;
  delayLeft_ = seconds;
}

void UITweener::Advance(float scaledSeconds, float unscaledSeconds) {
  if (!playing_) return;
  float seconds = ignoreTimeScale_ ? unscaledSeconds : scaledSeconds;
  if (delayLeft_ > 0.0f) {
    const float waited = std::min(delayLeft_, seconds);
    delayLeft_ -= waited;
    // Time beyond the delay goes into the tween: 0.1 s left in a 0.25 s frame steps 0.15 s.
    seconds -= waited;
    if (delayLeft_ > 0.0f) return;
  }
  Step(seconds);
}

void UITweener::Step(float seconds) {
  const float change = duration_ > 0.0f ? seconds / duration_ : 1.0f;
  float next = factor_ + (forward_ ? change : -change);
  const bool pastEnd = forward_ ? next >= 1.0f : next <= 0.0f;
  if (!pastEnd) return Sample(next);
  if (style_ == UITweenStyle::Once) return Finish();
  if (style_ == UITweenStyle::Loop) {
    next = next - std::floor(next);
  } else {
    // Reflects the overshoot: forward, 1.25 becomes 0.75 heading down, where Loop would wrap it to
    // 0.25.
    next = forward_ ? 2.0f - next : -next;
    forward_ = !forward_;
  }
  Sample(next);
}

void UITweener::Finish() {
  Sample(forward_ ? 1.0f : 0.0f);
  // Cleared before the event, so a handler that calls Play starts a new run, delay included.
  playing_ = false;
  OnFinished.Raise();
}

}  // namespace engine
