/*
 * Stretches a floor slab, its fences and the volume below it to one shared length, on waking and
 * again whenever UpdateLenght is called after a change.
 */
#include "run/Floor.h"

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Floor);

namespace {

void SetLocalScaleZ(engine::Object& object, float z) {
  glm::vec3 scale = object.GetTransform().LocalScale();
  scale.z = z;
  object.GetTransform().SetLocalScale(scale);
}

}  // namespace

void Floor::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("floor", floor);
  visitor.Field("left", left);
  visitor.Field("right", right);
  visitor.Field("Lenght", Lenght);
  visitor.Field("FloorGameOver", FloorGameOver);
  visitor.Field("IsIgnoreFence", IsIgnoreFence);
}

void Floor::Awake() {
  GetObject().SetName(std::string(Define::FLOOR_LIMIT));
  UpdateLenght();
}

void Floor::UpdateLenght() {
  if (floor) SetLocalScaleZ(*floor, Lenght);
  // The fences are scaled as a pair: if either is missing, neither changes.
  if (!IsIgnoreFence && left && right) {
    SetLocalScaleZ(*left, Lenght);
    SetLocalScaleZ(*right, Lenght);
  }
  if (!FloorGameOver) return;
  // The default length of 50 gives a z scale of 170.
  SetLocalScaleZ(*FloorGameOver, Lenght + 120.0f);
  glm::vec3 position = FloorGameOver->GetTransform().LocalPosition();
  position.z = -60.0f;
  // Caps the height at -15: a volume at -10 is lowered, one at -20 stays.
  if (position.y > -15.0f) position.y = -15.0f;
  FloorGameOver->GetTransform().SetLocalPosition(position);
}

}  // namespace game
