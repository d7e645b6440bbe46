/*
 * Arranges two wall panels in one of three fixed layouts. UpdateWall looks the layout up and
 * applies it to whichever panels are set. Visiting wallType moves nothing by itself.
 */
#include "run/Wall.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(Wall);

namespace {

struct PanelLayout {
  glm::vec3 w1Position, w1Scale, w2Position, w2Scale;
  bool w2Shown;
};

PanelLayout LayoutOf(WallType type) {
  switch (type) {
    // For panels one unit wide at scale 1, these span x -5.4 to -0.4 and 3.9 to 5.4, leaving a gap
    // of 4.3.
    case WallType::Wall2: return {{-2.9f, 1.5f, 0.0f}, {5.0f, 3.0f, 1.0f}, {4.65f, 1.5f, 0.0f}, {1.5f, 3.0f, 1.0f}, true};
    case WallType::Wall3: return {{-3.9f, 1.5f, 0.0f}, {3.0f, 3.0f, 1.0f}, {3.9f, 1.5f, 0.0f}, {3.0f, 3.0f, 1.0f}, true};
    // Wall1 shares the final return with values outside the enum.
    case WallType::Wall1: break;
  }
  return {{-2.4f, 1.5f, 0.0f}, {6.0f, 3.0f, 1.0f}, {4.65f, 1.5f, 0.0f}, {1.5f, 3.0f, 1.0f}, false};
}

}  // namespace

void Wall::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("wallType", wallType);
  visitor.Field("w1", w1);
  visitor.Field("w2", w2);
}

void Wall::UpdateWall(WallType type) {
  wallType = type;
  const PanelLayout layout = LayoutOf(type);
  if (w1) {
    w1->GetTransform().SetLocalPosition(layout.w1Position);
    w1->GetTransform().SetLocalScale(layout.w1Scale);
  }
  if (w2) {
    w2->GetTransform().SetLocalPosition(layout.w2Position);
    w2->GetTransform().SetLocalScale(layout.w2Scale);
    // Set on each update, so a panel hidden by Wall1 comes back with the other types.
    w2->SetActive(layout.w2Shown);
  }
}

}  // namespace game
