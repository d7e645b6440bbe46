/*
 * Picks one of two scene texts by device language on waking and writes it to the label on the same
 * object; without a label it does nothing.
 */
#include "meta/LocalizeLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UILabel.h"
#include "meta/DeviceLanguage.h"

namespace game {

REGISTER_COMPONENT(LocalizeLabel);

void LocalizeLabel::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("JapanText", JapanText);
  visitor.Field("EnglishText", EnglishText);
}

void LocalizeLabel::Awake() {
  if (engine::UILabel* label = GetComponent<engine::UILabel>()) {
    label->SetText(WithLineBreaks(DeviceIsJapanese() ? JapanText : EnglishText));
  }
}

std::string LocalizeLabel::WithLineBreaks(std::string text) {
  // Looks for a backslash followed by n. Each pair shrinks to one character, so the search resumes
  // just past the new break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

}  // namespace game
