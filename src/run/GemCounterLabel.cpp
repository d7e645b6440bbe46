#include "run/GemCounterLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UILabel.h"

namespace game {

REGISTER_COMPONENT(GemCounterLabel);

void GemCounterLabel::SetText(const std::string& text) {
  if (auto* label = GetObject().GetComponentInChildren<engine::UILabel>(true)) label->SetText(text);
}

}  // namespace game
