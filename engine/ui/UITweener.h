#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

// Once stops at the end (raising OnFinished); Loop starts over; PingPong turns around.
enum class UITweenStyle { Once = 0, Loop = 1, PingPong = 2 };

// The timing shared by every UI tween: a factor from 0 to 1 over the duration, shaped by the
// curve, after a delay that starts whenever playing starts (or the tween is reset). UISystem
// advances tweens after Update, in scaled time unless ignoreTimeScale. Playing reverse runs the
// factor back to 0. A tween with playOnEnable restarts forward each time it is enabled.
class UITweener : public Component {
 public:
  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

  Event<> OnFinished;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Back to the start of the current direction (0 forward, 1 reverse), sampled there, delay
  // re-armed; it keeps playing only if it was.
  void ResetToBeginning();
  // Jumps to a factor and shows it.
  void Sample(float factor);

  float Factor() const { return factor_; }
  bool IsPlaying() const { return playing_; }
  bool PlaysForward() const { return forward_; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  float Delay() const { return delay_; }
  void SetDelay(float seconds);
  void SetCurve(AnimationCurve curve) { curve_ = std::move(curve); }
  void SetStyle(UITweenStyle style) { style_ = style; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  // Called by UISystem once a frame with both kinds of time.
  void Advance(float scaledSeconds, float unscaledSeconds);

 protected:
  // Shows the curve's value (usually 0 at the start, 1 at the end; overshoot allowed).
  virtual void Apply(float curved) = 0;

 private:
  void Step(float seconds);
  void Finish();

  float duration_ = 1.0f;
  float delay_ = 0.0f;
  AnimationCurve curve_ = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  UITweenStyle style_ = UITweenStyle::Once;
  bool ignoreTimeScale_ = false;
  bool playOnEnable_ = false;
  float factor_ = 0.0f;
  float delayLeft_ = 0.0f;
  bool forward_ = true;
  bool playing_ = false;
};

}  // namespace engine
