/*
 * Deactivates its own object on Awake and sets the referenced button's local x to 0, keeping y and
 * z. With no reference set, only the hiding happens.
 */
#include "ads/TitleAdButtonAssistant.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(TitleAdButtonAssistant);

void TitleAdButtonAssistant::Visit(engine::FieldVisitor& visitor) { visitor.Field("houseAdButton", houseAdButton); }

void TitleAdButtonAssistant::Awake() {
  ButtonAssistant::Awake();
  GetObject().SetActive(false);
  engine::Object* houseAd = houseAdButton.Get();
  if (houseAd == nullptr) return;
  glm::vec3 position = houseAd->GetTransform().LocalPosition();
  position.x = 0.0f;
  houseAd->GetTransform().SetLocalPosition(position);
}

}  // namespace game
