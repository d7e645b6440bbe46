/*
 * Sets an orthographic camera's size from a reference size and aspect rate, then enlarges it once
 * on waking for squarer screens.
 */
#include "run/CameraSizeAdjuster.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Object.h"

namespace game {

REGISTER_COMPONENT(CameraSizeAdjuster);

void CameraSizeAdjuster::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_basisCameraSize", _basisCameraSize);
  visitor.Field("_basisAspectRateType", _basisAspectRateType);
}

void CameraSizeAdjuster::Awake() {
  UIAdjuster::Awake();
  // This multiplies the size the camera already has, whereas AdjustUI sets an absolute one, so it
  // has to come last.
  WidenForShortScreen();
}

void CameraSizeAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  engine::Camera* camera = GetObject().GetComponent<engine::Camera>();
  if (camera == nullptr) {
    engine::Log::Error("CameraSizeAdjuster on {} has no Camera", GetObject().Name());
    return;
  }
  const auto basisRate = ASPECT_RATE_DICT.find(_basisAspectRateType);
  if (basisRate == ASPECT_RATE_DICT.end()) {
    engine::Log::Error("CameraSizeAdjuster on {} has an unknown aspect rate type {}", GetObject().Name(),
                       static_cast<int>(_basisAspectRateType));
    return;
  }
  // Size times current rate stays constant: with the defaults it is 0.5633803 * 6.65, about 3.75,
  // so a rate of 0.75 gives a size of about 5.
  camera->SetOrthographicSize(basisRate->second * _basisCameraSize / _currentAspectRate);
}

void CameraSizeAdjuster::WidenForShortScreen() {
  engine::Camera* camera = GetObject().GetComponent<engine::Camera>();
  if (camera == nullptr) return;
  const float heightOverWidth = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
  float factor = 1.0f;
  // 960 by 640 is exactly 1.5 and takes 1.15 before the iPad test is reached; 2048 by 1536 gives
  // 1.33 and takes 1.3.
  if (heightOverWidth == 1.5f) {
    factor = 1.15f;
  } else if (heightOverWidth < 1.5f || IsIpad()) {
    factor = 1.3f;
  }
  camera->SetOrthographicSize(camera->OrthographicSize() * factor);
}

}  // namespace game
