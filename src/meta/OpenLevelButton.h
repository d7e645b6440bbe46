#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"
#include "meta/LevelSelect.h"

namespace game {

// Opens the developer grid. With the debug tools hidden it is invisible but still takes taps.
class OpenLevelButton : public ButtonAssistant {
 public:
  static constexpr float kHiddenAlpha = 1.0f / 255.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void OnClick() override;

  engine::Ref<LevelSelect> levelSelect;
};

}  // namespace game
