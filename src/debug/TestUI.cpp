/*
 * Stretches a panel's canvas rectangles and font sizes to the screen. OnGUI measures the screen,
 * rebuilds the button style and runs UpdateGUI, whose Label and Button calls read scale_ through
 * ToScreen.
 */
#include "debug/TestUI.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace game {

void TestUI::Awake() {
  _labelStyle.fontSize = kLabelFontSize;
  _labelStyle.textColor = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
}

void TestUI::OnGUI() {
  // On a 1280 x 1704 screen the factors are 2 and 1.5, so a 30 point button font is drawn at 45.
  scale_ = {static_cast<float>(engine::Screen::Width()) / SCREEN_SIZE.x,
            static_cast<float>(engine::Screen::Height()) / SCREEN_SIZE.y};
  // A new style each pass drops whatever UpdateGUI changed in it during the last one.
  _buttonStyle = engine::GuiStyle{};
  _buttonStyle.fontSize = kButtonFontSize;
  _buttonStyle.alignment = engine::GuiTextAlignment::Center;
  UpdateGUI();
  scale_ = {1.0f, 1.0f};
}

void TestUI::Label(const engine::GuiRect& canvasRect, std::string_view text) const {
  engine::ImmediateGui::Label(ToScreen(canvasRect), text, ToScreen(_labelStyle));
}

bool TestUI::Button(const engine::GuiRect& canvasRect, std::string_view text) const {
  return engine::ImmediateGui::Button(ToScreen(canvasRect), text, ToScreen(_buttonStyle));
}

engine::GuiRect TestUI::ToScreen(const engine::GuiRect& canvasRect) const {
  return {canvasRect.x * scale_.x, canvasRect.y * scale_.y, canvasRect.width * scale_.x, canvasRect.height * scale_.y};
}

engine::GuiStyle TestUI::ToScreen(engine::GuiStyle style) const {
  const float factor = std::min(scale_.x, scale_.y);
  // Kept at 1 or more, so a tiny screen cannot round the font down to zero.
  style.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(style.fontSize) * factor)));
  style.padding *= factor;
  return style;
}

}  // namespace game
