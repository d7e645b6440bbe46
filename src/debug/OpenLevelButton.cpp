/*
 * Passes a tap on to the LevelSelect set in its visited field; with that reference empty, only the
 * base click handling runs.
 */
#include "debug/OpenLevelButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(OpenLevelButton);

void OpenLevelButton::Visit(engine::FieldVisitor& visitor) { visitor.Field("levelSelect", levelSelect); }

void OpenLevelButton::OnClick() {
  DebugButton::OnClick();
  if (LevelSelect* select = levelSelect.Get()) select->OnOpenLevelClicked();
}

}  // namespace game
