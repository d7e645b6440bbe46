#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Opens the settings panel, or closes it when IsCloseButton; either way asks for an interstitial.
class TitleButtonSetting : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  bool IsCloseButton = false;
};

}  // namespace game
