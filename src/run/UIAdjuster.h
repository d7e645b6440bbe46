#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UIWidget;
}  // namespace engine

namespace game {

// Fits the picture or an interface element to the screen's aspect ratio once, when created,
// measured against the reference phone screens the layout was drawn for. A change of screen
// size afterwards is not followed.
class UIAdjuster : public engine::Component {
 public:
  enum class AspectRateType : int { iPhone4 = 0, iPhone5 = 1 };

  static inline const glm::vec2 SCREEN_SIZE_640_960{640.0f, 960.0f};
  static inline const glm::vec2 SCREEN_SIZE_640_1136{640.0f, 1136.0f};

  // Screen width over height, as of the last AdjustUI.
  float _currentAspectRate = 0.0f;

  // The device model names an iPad.
  static bool IsIpad();
  // How the reference's shape compares with the screen's: by height over width when
  // isStandardHeight, else by width over height (above 1: the screen is narrower than the reference).
  static float GetScreenSizeRate(glm::vec2 defultScreenSize, bool isStandardHeight);

  void Awake() override;
  virtual void AdjustUI();

 protected:
  static glm::vec2 ReferenceSize(AspectRateType type);
  // How much wider than the reference the screen is, as a fraction of the reference; 0 for a
  // screen as narrow as the reference or narrower.
  static float ExtraWidthRate(AspectRateType type);
  // The element to fit: the one set, else the widget on this object (remembered); null, with an
  // error line, when there is none.
  engine::UIWidget* ElementToFit(engine::Ref<engine::UIWidget>& rectTransform);
};

}  // namespace game
