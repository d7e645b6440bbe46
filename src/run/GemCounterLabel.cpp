/*
 * Displays counts handed in through SetText and hides its object on the manager's end event, after
 * failures and clears alike.
 */
#include "run/GemCounterLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(GemCounterLabel);

void GemCounterLabel::Start() {
  if (GameManager* run = GameManager::Instance()) {
    // The handler may outlast this label, so it checks a Ref instead of using a raw this.
    engine::Ref<GemCounterLabel> self(this);
    run->OnGameEnd.Add([self](bool) {
      if (self) self->GetObject().SetActive(false);
    });
  }
}

void GemCounterLabel::SetText(const std::string& text) {
  if (auto* label = GetObject().GetComponentInChildren<engine::UILabel>(true)) label->SetText(text);
}

}  // namespace game
