#pragma once
#include "debug/DebugButton.h"
#include "engine/scene/Ref.h"
#include "meta/LevelSelect.h"

namespace game {

// Opens the developer grid; a developer button like the others, so it exists only with the
// developer switch and can be hidden.
class OpenLevelButton : public DebugButton {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  engine::Ref<LevelSelect> levelSelect;
};

}  // namespace game
