/*
 * Drives a list of tweens from one routine begun in Start. Each round picks a tween, plays it
 * forward, waits, then plays it back with another curve and duration. The list is checked once per
 * round, so a stamp hidden midway ends the routine at the next check.
 */
#include "run/StampBlock.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(StampBlock);

void StampBlock::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("TweenList", TweenList);
  visitor.Field("StampCurve", StampCurve);
  visitor.Field("ReverseCurve", ReverseCurve);
  visitor.Field("LastIdx", LastIdx);
}

void StampBlock::Start() {
  if (!TweenList.empty()) StartRoutine(Pound());
}

// With a single stamp there is no other to draw, so it pounds on its own.
int StampBlock::NextIndex() const {
  const int count = static_cast<int>(TweenList.size());
  if (count == 1) return 0;
  // The redraw can only end with two or more stamps, hence the case above. A LastIdx of -1 rules
  // out none of them.
  int index = LastIdx;
  while (index == LastIdx) index = engine::Random::Range(0, count);
  return index;
}

bool StampBlock::AllStampsShown() const {
  for (const auto& stamp : TweenList) {
    if (!stamp || !stamp->GetObject().ActiveSelf()) return false;
  }
  return true;
}

engine::Routine StampBlock::Pound() {
  while (AllStampsShown()) {
    LastIdx = NextIndex();
    engine::Ref<RunTween> stamp = TweenList[LastIdx];
    stamp->duration = 0.5f;
    stamp->curve = StampCurve;
    stamp->PlayForward();
    co_await engine::WaitForSeconds(1.5);
    // The stamp may have gone during the wait, so the reference is tested again before use.
    if (!stamp) co_return;
    stamp->duration = 1.25f;
    stamp->curve = ReverseCurve;
    stamp->PlayReverse();
    // The return takes 1.25 seconds but the wait is 0.75, so the next stamp starts while this one
    // is still going back.
    co_await engine::WaitForSeconds(0.75);
  }
}

}  // namespace game
