/*
 * Gives a goal plate its label on Awake and fills it in when the run starts, once the upgrade is
 * added to the multiplier.
 */
#include "run/Metter.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(Metter);

void Metter::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("textMeshBase", textMeshBase);
  visitor.Field("XTime", XTime);
}

void Metter::Awake() {
  if (textMeshBase) {
    // Made under the plate's own parent, so the plate's local x and z can be used directly.
    tm = engine::Instantiate(*textMeshBase, GetTransform().Parent());
    const glm::vec3 plate = GetTransform().LocalPosition();
    tm->GetTransform().SetLocalPosition({plate.x, 1.1f, plate.z});
  }
  if (GameManager* run = GameManager::Instance()) {
    engine::Ref<Metter> self(this);
    run->OnGameStart.Add([self] {
      if (self) self->UpdateText();
    });
  }
}

std::string Metter::LabelText(float xTime) { return fmt::format("X{:.1f}", xTime); }

void Metter::UpdateText() {
  // Adds on every call, so it must run once per run: 1.5 with an upgrade of 0.2 becomes 1.7, and a
  // second call would add 0.2 again.
  XTime += UserData::GoalValue();
  if (!tm) return;
  tm->SetText(LabelText(XTime));
  tm->GetObject().SetActive(true);
}

}  // namespace game
