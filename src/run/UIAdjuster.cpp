/*
 * Measures the screen against a reference shape for the adjusters built on it. Awake calls the
 * virtual AdjustUI; an override calls the base version to refresh the aspect rate, gets its widget
 * from ElementToFit and applies ExtraWidthRate.
 */
#include "run/UIAdjuster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIWidget.h"

namespace game {

bool UIAdjuster::IsIpad() { return engine::Device::Model().find("iPad") != std::string::npos; }

float UIAdjuster::GetScreenSizeRate(glm::vec2 defultScreenSize, bool isStandardHeight) {
  const auto width = static_cast<float>(engine::Screen::Width());
  const auto height = static_cast<float>(engine::Screen::Height());
  if (isStandardHeight) return (defultScreenSize.y / defultScreenSize.x) / (height / width);
  // For a 640 by 960 reference on a 640 by 1136 screen this gives about 1.18, and the height form
  // above gives its inverse, about 0.85.
  return (defultScreenSize.x / defultScreenSize.y) / (width / height);
}

void UIAdjuster::Awake() { AdjustUI(); }

void UIAdjuster::AdjustUI() {
  _currentAspectRate = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

glm::vec2 UIAdjuster::ReferenceSize(AspectRateType type) {
  return type == AspectRateType::iPhone5 ? SCREEN_SIZE_640_1136 : SCREEN_SIZE_640_960;
}

float UIAdjuster::ExtraWidthRate(AspectRateType type) {
  // A 768 by 1024 screen against 640 by 960 has a rate of 0.889, which gives 0.125. A narrower
  // screen would go negative and is held at 0.
  return std::max(1.0f / GetScreenSizeRate(ReferenceSize(type), false) - 1.0f, 0.0f);
}

engine::UIWidget* UIAdjuster::ElementToFit(engine::Ref<engine::UIWidget>& rectTransform) {
  // The parameter is a reference, so the widget found is stored in the caller's own field.
  if (!rectTransform) rectTransform = GetObject().GetComponent<engine::UIWidget>();
  if (!rectTransform) engine::Log::Error("{} on {} has no widget to fit", TypeName(), GetObject().Name());
  return rectTransform.Get();
}

}  // namespace game
