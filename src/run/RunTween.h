#pragma once

#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace game {

enum class TweenKind : int { Position = 0, Scale = 1, Rotation = 2 };
enum class TweenStyle : int { Once = 0, Loop = 1, PingPong = 2 };

// Moves one local property of its object (position, scale or Euler rotation) between `from` and
// `to` as the curve of a 0..1 factor. Playing forward runs the factor towards 1 from where it is,
// reverse towards 0; an enabled tween is a playing one. Kinematic bodies follow the transform.
class RunTween : public engine::Component {
 public:
  TweenKind kind = TweenKind::Position;
  TweenStyle style = TweenStyle::Once;
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  float duration = 1.0f;
  float delay = 0.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

  // Starts a tween of that kind on the object from its current value to `target`, reusing the
  // object's tween of that kind when it has one.
  static RunTween& Begin(engine::Object& object, TweenKind kind, glm::vec3 target, float seconds);
  // Gives the object a stopped tween of that kind unless it has one, so that a Begin in the
  // middle of a run adds no component.
  static void Prepare(engine::Object& object, TweenKind kind);
  // The first tween on the object or above it, or null.
  static RunTween* FindInParents(engine::Object& object);
  // The object's own tween of that kind (Begin keeps one per kind), or null.
  static RunTween* Find(const engine::Object& object, TweenKind kind);

  void PlayForward();
  void PlayReverse();
  void ResetToBeginning();
  void Stop() { SetEnabled(false); }
  bool IsPlaying() const { return Enabled(); }
  float Factor() const { return factor_; }

  void Visit(engine::FieldVisitor& visitor) override;
  void Update() override;

 private:
  void Play(bool forward);
  void Apply();
  void Advance(float step);

  float factor_ = 0.0f;
  float waited_ = 0.0f;
  bool forward_ = true;
};

}  // namespace game
