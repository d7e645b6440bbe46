/*
 * Switches on one of two scene objects and switches off the other, by device language, as soon as
 * it wakes.
 */
#include "meta/LocalizeObject.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/DeviceLanguage.h"

namespace game {

REGISTER_COMPONENT(LocalizeObject);

void LocalizeObject::Visit(engine::FieldVisitor& visitor) { visitor.Field("Popup", Popup); }

void LocalizeObject::Awake() {
  // With any other count both variants stay as the scene set them; an unset entry in a list of two
  // is simply skipped.
  if (Popup.size() != 2) {
    engine::Log::Error("LocalizeObject on {} needs two variants, has {}", GetObject().Name(), Popup.size());
    return;
  }
  const bool japanese = DeviceIsJapanese();
  if (engine::Object* variant = Popup[0].Get()) variant->SetActive(japanese);
  if (engine::Object* variant = Popup[1].Get()) variant->SetActive(!japanese);
}

}  // namespace game
