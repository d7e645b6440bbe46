#include "run/FxDustEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(FxDustEffect);

void FxDustEffect::Play() {
  for (const auto& particle : pList) {
    if (particle) particle->Play();
  }
}

void FxDustEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("pList", pList); }

}  // namespace game
