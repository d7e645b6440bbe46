#pragma once
#include <string>

#include "engine/core/Color.h"

namespace engine {

// A GUI rectangle in screen pixels, origin top left, y growing downwards.
struct GuiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  bool operator==(const GuiRect&) const = default;
};

enum class GuiTextAlignment { Left, Center, Right };

// How a box, label or button draws its text. padding insets the text inside its rectangle on
// every side, and measured sizes include it.
struct GuiStyle {
  int fontSize = 14;
  Color textColor = Color::White();
  GuiTextAlignment alignment = GuiTextAlignment::Left;
  float padding = 0.0f;
  bool blocksInput = false;
};

enum class GuiCommandKind { Box, Label, Button, Texture };

// One thing drawn this frame, in call order. Commands with a higher depth draw over lower ones;
// within one depth, later calls draw over earlier ones. texture is a resource name (Texture only).
struct GuiDrawCommand {
  GuiCommandKind kind = GuiCommandKind::Box;
  GuiRect rect;
  std::string text;
  std::string texture;
  GuiStyle style;
  Color color = Color::White();
  int depth = 0;
};

}  // namespace engine
