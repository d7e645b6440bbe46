#include "meta/TitleButtonPlay.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/TitleManager.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(TitleButtonPlay);

void TitleButtonPlay::Start() { titleManager_ = TitleManager::Instance(); }

// While another screen covers the run (the bonus offer, the settings) the tap cannot start it,
// so the title stays.
void TitleButtonPlay::OnClick() {
  ButtonAssistant::OnClick();
  const GameManager* run = GameManager::Instance();
  if (run != nullptr && run->state != GameManager::State::Waiting) return;
  if (TitleManager* title = titleManager_.Get()) title->HideTitle();
}

}  // namespace game
