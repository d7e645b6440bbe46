/*
 * Creates the goal beyond the last rail when the stage awakes. Without a LastRail or the prefab,
 * no goal is made and goal_ stays empty.
 */
#include "run/StageConfig.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace game {

REGISTER_COMPONENT(StageConfig);

void StageConfig::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("LastRail", LastRail);
  visitor.Field("GoalZ", GoalZ);
  visitor.Field("DefaultSpaceAfterLastRail", DefaultSpaceAfterLastRail);
}

void StageConfig::Awake() {
  if (!LastRail) return;
  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Goal/Goal");
  if (!prefab) return;
  const glm::vec3 rail = LastRail->GetTransform().LocalPosition();
  // A rail at z 100 with Lenght 50 and the default space of 21 puts the goal at z 171.
  const glm::vec3 at{0.0f, rail.y + 24.0f, rail.z + LastRail->Lenght + DefaultSpaceAfterLastRail};
  goal_ = engine::Instantiate(*prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Awake computes the goal's place itself and does not read GoalZ. Without a LastRail the stored
// value is kept.
void StageConfig::SaveGoalPosition() {
  if (LastRail) GoalZ = LastRail->GetTransform().Position().z + LastRail->Lenght + DefaultSpaceAfterLastRail;
}

}  // namespace game
