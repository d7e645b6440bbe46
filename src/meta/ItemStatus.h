#pragma once
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenScale.h"
#include "run/RunScreens.h"

namespace game {

// The run's item timer: pops in, drains over the item's time and pops out. A new item restarts it.
class ItemStatus : public engine::Component, public ItemGauge {
 public:
  static constexpr const char* kRampageIcon = "gauge_item_icon_1";
  static constexpr const char* kMagnetIcon = "gauge_item_icon_2";
  static constexpr const char* kRampageColor = "FFA21F";
  static constexpr const char* kMagnetColor = "F95448";

  void Visit(engine::FieldVisitor& visitor) override;

  void CountDown(float duration, int type) override;
  // Stops every countdown and pops out; the object stays shown, shrunk.
  void ForceStop() override;

  engine::Ref<engine::UISprite> fillSprite;
  engine::Ref<engine::UISprite> icon;
  engine::Ref<engine::UITweenScale> tweenScale;

 private:
  engine::Routine Sequence(float duration);
  float ShowTime() const;
};

}  // namespace game
