/*
 * Steps a sprite through numbered names. Start puts _idx on Min, then Animate alternates a wait of
 * Rate seconds with UpdateSprite until that returns false.
 */
#include "meta/CustomSpriteAnimation.h"

#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(CustomSpriteAnimation);

namespace {
constexpr std::string_view kPlaceholder = "{0}";
}  // namespace

void CustomSpriteAnimation::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("NameFormat", NameFormat);
  visitor.Field("Rate", Rate);
  visitor.Field("Min", Min);
  visitor.Field("Max", Max);
  visitor.Field("Loop", Loop);
}

void CustomSpriteAnimation::Start() {
  _sprite = GetComponent<engine::UISprite>();
  _idx = Min;
  StartRoutine(Animate());
}

engine::Routine CustomSpriteAnimation::Animate() {
  do {
    co_await engine::WaitForSeconds(Rate);
  } while (UpdateSprite());
}

bool CustomSpriteAnimation::UpdateSprite() {
  ++_idx;
  // With Min 0 and Max 3 the frames shown are 1, 2, 3, and a looping animation goes on with 0.
  if (_idx > Max) _idx = Loop ? Min : Max;
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetSpriteName(FrameName(_idx));
  return Loop || _idx < Max;
}

std::string CustomSpriteAnimation::FrameName(int frame) const {
  std::string name = NameFormat;
  const std::string number = std::to_string(frame);
  // The search resumes behind the inserted number, so each placeholder is replaced once: a{0}_{0}
  // with frame 7 gives a7_7.
  for (std::size_t at = name.find(kPlaceholder); at != std::string::npos;
       at = name.find(kPlaceholder, at + number.size())) {
    name.replace(at, kPlaceholder.size(), number);
  }
  return name;
}

}  // namespace game
