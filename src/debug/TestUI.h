#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/GuiTypes.h"

namespace game {

// Base of the on-screen test panels. A panel lays itself out on a 640 x 1136 canvas in
// UpdateGUI, drawing through Label and Button, and each pass stretches that canvas over the
// screen. The immediate GUI has no drawing matrix, so the stretch is applied to each rectangle
// and font size here; a font grows by the smaller of the two factors so text keeps its shape.
class TestUI : public engine::Component {
 public:
  static constexpr glm::vec2 SCREEN_SIZE{640.0f, 1136.0f};
  static constexpr int kLabelFontSize = 40;
  static constexpr int kButtonFontSize = 30;

  void Awake() override;
  void OnGUI() override;

 protected:
  virtual void UpdateGUI() {}

  void Label(const engine::GuiRect& canvasRect, std::string_view text) const;
  bool Button(const engine::GuiRect& canvasRect, std::string_view text) const;

  engine::GuiStyle _labelStyle;
  engine::GuiStyle _buttonStyle;

 private:
  engine::GuiRect ToScreen(const engine::GuiRect& canvasRect) const;
  engine::GuiStyle ToScreen(engine::GuiStyle style) const;

  glm::vec2 scale_{1.0f, 1.0f};
};

}  // namespace game
