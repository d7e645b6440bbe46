/*
 * Holds the screen size and multi-touch flag in plain process-wide variables; the size is 540 by
 * 960 until SetSize replaces it.
 */
#include "engine/platform/Screen.h"

namespace engine {
namespace {
int width = 540;
int height = 960;
bool multiTouch = true;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
void Screen::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
}
bool Screen::MultiTouchEnabled() { return multiTouch; }
void Screen::SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }

}  // namespace engine
