/*
 * Shifts four lists of interface objects vertically to suit a notched screen, and leaves the
 * layout untouched on other devices. The shifts are relative to the current positions, so Awake
 * must apply them just once, and an object in two lists gets both.
 */
#include "run/TopBarIphoneX.h"

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(TopBarIphoneX);

void TopBarIphoneX::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("ListObject", ListObject);
  visitor.Field("ListObjectMoveUp", ListObjectMoveUp);
  visitor.Field("ListObjectMoveUpHalf", ListObjectMoveUpHalf);
  visitor.Field("ListObjectMoveDownHalf", ListObjectMoveDownHalf);
}

void TopBarIphoneX::Awake() {
  if (!Define::IsIphoneX()) return;
  constexpr float notch = Define::IPHONE_X_TOP_Y;
  // MoveUp adds to y, so a negative distance moves down. A notch of 80 would shift the lists by
  // -80, 80, 40 and -40.
  MoveUp(ListObject, -notch);
  MoveUp(ListObjectMoveUp, notch);
  MoveUp(ListObjectMoveUpHalf, notch / 2.0f);
  MoveUp(ListObjectMoveDownHalf, -notch / 2.0f);
}

void TopBarIphoneX::MoveUp(const std::vector<engine::Ref<engine::Object>>& objects, float distance) {
  for (const engine::Ref<engine::Object>& object : objects) {
    engine::Object* target = object.Get();
    if (target == nullptr) continue;
    engine::Transform& transform = target->GetTransform();
    glm::vec3 position = transform.LocalPosition();
    position.y += distance;
    transform.SetLocalPosition(position);
  }
}

}  // namespace game
