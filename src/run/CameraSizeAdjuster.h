#pragma once
#include <map>

#include "run/UIAdjuster.h"

namespace game {

// On an orthographic camera: keeps the visible width of the reference screen, and shows more on
// short screens (3:2 and squarer, and every iPad) so the course still fits.
class CameraSizeAdjuster : public UIAdjuster {
 public:
  static inline const std::map<AspectRateType, float> ASPECT_RATE_DICT = {
      {AspectRateType::iPhone4, 0.6666667f},  // 640 / 960
      {AspectRateType::iPhone5, 0.5633803f},  // 640 / 1136
  };

  float _basisCameraSize = 6.65f;
  AspectRateType _basisAspectRateType = AspectRateType::iPhone5;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void AdjustUI() override;

 private:
  void WidenForShortScreen();
};

}  // namespace game
