/*
 * Holds a stage number and its label on a grid button; a press passes the number to MainManager
 * and then reloads the game.
 */
#include "meta/LevelButton.h"

#include "app/MainManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UILabel.h"
#include "meta/ScreenActions.h"

namespace game {

REGISTER_COMPONENT(LevelButton);

void LevelButton::Visit(engine::FieldVisitor& visitor) { visitor.Field("LevelIndex", LevelIndex); }

void LevelButton::SetLevelIdx(int value) {
  LevelIndex = value;
  if (engine::UILabel* label = GetObject().GetComponentInChildren<engine::UILabel>(true)) {
    label->SetText(std::to_string(value));
  }
}

void LevelButton::OnClick() {
  ButtonAssistant::OnClick();
  // Stored before the reload is requested, so the number is already in place when the scene is
  // rebuilt.
  if (MainManager* main = MainManager::Instance()) main->DebugLevelIndex = LevelIndex;
  ScreenActions::ReloadGame();
}

}  // namespace game
