#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class SkinManager;

// Opens the skin shop (the title's skin button) or closes it (IsClose, the shop's cross); both
// ask for an interstitial.
class SkinButtonOpen : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  engine::Ref<SkinManager> skinManager;
  bool IsClose = false;
};

}  // namespace game
