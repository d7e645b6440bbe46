#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

// The title screen's advert button, which this build does not offer: it hides itself and moves
// the cross-promotion button into its place at the centre.
class TitleAdButtonAssistant : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

  engine::Ref<engine::Object> houseAdButton;
};

}  // namespace game
