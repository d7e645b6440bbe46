#pragma once
#include <span>
#include <string_view>

#include "engine/ui/GuiTypes.h"

namespace engine {

// Immediate-mode drawing for test panels and toasts, called from components' OnGUI. Each call
// records a draw command for the current frame; the first call of a new frame drops the last
// frame's commands, so Commands() holds what this frame drew (the renderer draws them after the
// GUI pass). Buttons answer the engine pointer, fed through SetPointer.
class ImmediateGui {
 public:
  static void Box(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
  static void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
  // True in the frame the pointer was released inside the rectangle after pressing inside it. A
  // release lapses when the next frame has no GUI pass, and one click answers one button.
  static bool Button(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
  // Forgets the click not yet answered and the press still held: a panel that opens in answer to
  // a tap calls it, so the release of that same tap cannot press a button of the panel.
  static void DropPendingClick();
  // The image of the resource stretched over the rectangle.
  static void DrawTexture(const GuiRect& rect, std::string_view texture);

  // The depth and tint given to the following commands; both stay until changed.
  static int Depth();
  static void SetDepth(int depth);
  static Color GetColor();
  static void SetColor(Color color);

  // The engine pointer in screen pixels with the engine's origin at the bottom left (as input
  // scripts give it); the GUI turns it to its own top-left origin. Call on every change.
  static void SetPointer(float x, float y, bool down);
  // Whether a command on screen whose style blocks input covers the point (GUI coordinates), so
  // game input under it should be ignored. Before this frame's GUI pass (in Update) the screen
  // holds the previous frame's commands.
  static bool BlocksInputAt(float x, float y);

  // This frame's commands; empty in a frame that drew nothing yet.
  static std::span<const GuiDrawCommand> Commands();

  // Approximate text metrics from the font size alone (no font file is read): a glyph is 0.55
  // of the size wide, a wide (East Asian) glyph a whole size, and a line 1.2 sizes high.
  static float TextWidth(std::string_view text, int fontSize);
  static float LineHeight(int fontSize);
  // The one-line size of the text in the style, padding included.
  static GuiRect CalcSize(std::string_view text, const GuiStyle& style);

  // Back to a fresh start: no commands, depth 0, white, pointer up (tests).
  static void Reset();
};

}  // namespace engine
