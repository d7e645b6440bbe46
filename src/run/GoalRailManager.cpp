/*
 * Shuffles the goal's rails once on Awake, rewriting local x and keeping y and z as placed.
 */
#include "run/GoalRailManager.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(GoalRailManager);

void GoalRailManager::Visit(engine::FieldVisitor& visitor) { visitor.Field("RailList", RailList); }

void GoalRailManager::Awake() {
  for (std::size_t i = 1; i < RailList.size(); ++i) {
    if (!RailList[i]) continue;
    engine::Transform& rail = RailList[i]->GetTransform();
    glm::vec3 position = rail.LocalPosition();
    // The draw is 0 to 4, so 0 gives -4, 3 gives 2 and 4 gives 4.
    position.x = 2.0f * static_cast<float>(engine::Random::Range(0, 5)) - 4.0f;
    rail.SetLocalPosition(position);
  }
}

}  // namespace game
