#pragma once
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UITweener.h"

namespace engine {

// A tween between two values of one kind; the concrete tween reads and writes its target.
template <typename T>
class UIValueTween : public UITweener {
 public:
  using Value = T;

  void Visit(FieldVisitor& visitor) override {
    UITweener::Visit(visitor);
    visitor.Field("from", from_);
    visitor.Field("to", to_);
  }

  const T& From() const { return from_; }
  const T& To() const { return to_; }
  void SetFrom(T value) { from_ = value; }
  void SetTo(T value) { to_ = value; }
  virtual T Current() const = 0;

 protected:
  virtual void Write(const T& value) = 0;
  void Apply(float curved) override { Write(Mix(from_, to_, curved)); }

 private:
  static T Mix(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, Color>) {
      return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    } else {
      return a + (b - a) * t;
    }
  }

  T from_{};
  T to_{};
};

// Adds (or reuses) the tween on the object and plays it from the current value to the given one.
template <typename Tween>
Tween& BeginTween(Object& object, float duration, typename Tween::Value to) {
  Tween* tween = object.GetComponent<Tween>();
  if (tween == nullptr) tween = object.AddComponent<Tween>();
  tween->SetFrom(tween->Current());
  tween->SetTo(to);
  tween->SetDuration(duration);
  tween->SetStyle(UITweenStyle::Once);
  tween->Sample(0.0f);
  tween->SetDelay(0.0f);
  tween->PlayForward();
  return *tween;
}

}  // namespace engine
