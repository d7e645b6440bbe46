/*
 * Runs the item gauge as one timed routine. CountDown sets the icon, colour and full bar, then
 * starts Sequence, which goes through the pop-in, the drain and the pop-out before it deactivates
 * the object.
 */
#include "meta/ItemStatus.h"

#include <algorithm>

#include "app/Define.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UITweenFill.h"

namespace game {

REGISTER_COMPONENT(ItemStatus);

void ItemStatus::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("fillSprite", fillSprite);
  visitor.Field("icon", icon);
  visitor.Field("tweenScale", tweenScale);
}

float ItemStatus::ShowTime() const { return tweenScale ? tweenScale->Duration() : 0.0f; }

void ItemStatus::CountDown(float duration, int type) {
  // Type 0 is the rampage item; any other value gets the magnet look.
  const bool rampage = type == 0;
  if (engine::UISprite* sprite = icon.Get()) {
    sprite->SetSpriteName(rampage ? kRampageIcon : kMagnetIcon);
    sprite->MakePixelPerfect();
  }
  if (engine::UISprite* bar = fillSprite.Get()) {
    bar->SetColor(Define::HexToColor(rampage ? kRampageColor : kMagnetColor));
    bar->SetFillAmount(1.0f);
  }
  // A second item restarts the timer; two timers side by side would let the first one's end hide
  // the gauge while the second item is still running.
  StopAllRoutines();
  StartRoutine(Sequence(duration));
}

engine::Routine ItemStatus::Sequence(float duration) {
  const float showTime = ShowTime();
  if (engine::UITweenScale* tween = tweenScale.Get()) {
    tween->PlayForward();
    tween->ResetToBeginning();
  }
  co_await engine::WaitForSeconds(showTime);
  // The pop-in counts toward the item's time: 5 seconds with a 0.3 second tween leaves 4.7 for the
  // drain. An item shorter than the pop-in gets a drain of zero, not a negative one.
  const float drain = std::max(0.0f, duration - showTime);
  if (engine::UISprite* bar = fillSprite.Get()) engine::BeginTween<engine::UITweenFill>(bar->GetObject(), drain, 0.0f);
  co_await engine::WaitForSeconds(drain);
  if (engine::UITweenScale* tween = tweenScale.Get()) tween->PlayReverse();
  co_await engine::WaitForSeconds(showTime);
  GetObject().SetActive(false);
}

void ItemStatus::ForceStop() {
  // This also drops Sequence's closing SetActive(false), which is why the object stays active.
  StopAllRoutines();
  if (engine::UITweenScale* tween = tweenScale.Get()) tween->PlayReverse();
}

}  // namespace game
