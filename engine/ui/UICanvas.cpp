/*
 * Converts between screen pixels and centred canvas units. Everything derives from Scale and the
 * current screen size on each call, so a resize needs no notification.
 */
#include "engine/ui/UICanvas.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(UICanvas);

void UICanvas::Visit(FieldVisitor& visitor) { visitor.Field("virtualSize", virtualSize_); }

void UICanvas::OnEnable() { LiveComponents<UICanvas>::Add(*this); }
void UICanvas::OnDisable() { LiveComponents<UICanvas>::Remove(*this); }

float UICanvas::FitScale(glm::vec2 screenPixels, glm::vec2 virtualSize) {
  if (virtualSize.x <= 0.0f || virtualSize.y <= 0.0f) return 1.0f;
  // The smaller ratio wins: 1600 x 2272 pixels over 640 x 1136 units gives min(2.5, 2) = 2, and
  // VisibleRect is then 800 x 1136.
  const float scale = std::min(screenPixels.x / virtualSize.x, screenPixels.y / virtualSize.y);
  // A screen of zero size yields 1, which keeps the divisions by Scale valid.
  return scale > 0.0f ? scale : 1.0f;
}

glm::vec2 UICanvas::ScreenSize() const {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float UICanvas::Scale() const { return FitScale(ScreenSize(), virtualSize_); }

UIRect UICanvas::VisibleRect() const {
  const glm::vec2 size = ScreenSize() / Scale();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

// The y axis is not flipped, so pixels must count upwards from the bottom left.
glm::vec2 UICanvas::ScreenToCanvas(glm::vec2 screenPixels) const {
  return (screenPixels - ScreenSize() * 0.5f) / Scale();
}

glm::vec2 UICanvas::CanvasToScreen(glm::vec2 canvasUnits) const {
  return canvasUnits * Scale() + ScreenSize() * 0.5f;
}

glm::mat4 UICanvas::Projection() const {
  const UIRect rect = VisibleRect();
  return glm::ortho(rect.x, rect.Right(), rect.y, rect.Top(), -1000.0f, 1000.0f);
}

}  // namespace engine
