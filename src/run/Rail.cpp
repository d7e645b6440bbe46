/*
 * Fits two bars and the volume beneath them to one length and width. Awake applies the fields once
 * through UpdateLenght, so a field changed later has no effect until that is called again. Unset
 * objects are skipped.
 */
#include "run/Rail.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Rail);

void Rail::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("left", left);
  visitor.Field("right", right);
  visitor.Field("triggerGameOver", triggerGameOver);
  visitor.Field("Lenght", Lenght);
  visitor.Field("WidthIndex", WidthIndex);
  visitor.Field("IsRailGoal", IsRailGoal);
  visitor.Field("RailWidthOffset", RailWidthOffset);
}

void Rail::UpdateLenght() {
  // The clamped index is written back to the field, so 12 becomes 9 and -1 becomes 0 before the
  // table is read.
  WidthIndex = std::clamp(WidthIndex, 0, static_cast<int>(kWidths.size()) - 1);
  // Index 2 with no offset gives 2.5 / 2, placing the bars at x -1.25 and 1.25.
  const float halfSpread = (kWidths[WidthIndex] + RailWidthOffset) / 2.0f;
  for (const auto& [bar, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
    if (!bar) continue;
    engine::Transform& transform = bar->GetTransform();
    glm::vec3 scale = transform.LocalScale();
    scale.y = Lenght;
    transform.SetLocalScale(scale);
    glm::vec3 position = transform.LocalPosition();
    position.x = side * halfSpread;
    transform.SetLocalPosition(position);
  }
  if (!triggerGameOver) return;
  engine::Transform& volume = triggerGameOver->GetTransform();
  glm::vec3 scale = volume.LocalScale();
  // A Lenght of 50 gives a z scale of 98, two less than twice the length.
  scale.z = 2.0f * Lenght - 2.0f;
  volume.SetLocalScale(scale);
  glm::vec3 position = volume.LocalPosition();
  position.y = -15.0f;
  volume.SetLocalPosition(position);
}

}  // namespace game
