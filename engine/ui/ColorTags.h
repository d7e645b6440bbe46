#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct ColoredRun {
  std::string text;
  Color color;
  friend bool operator==(const ColoredRun&, const ColoredRun&) = default;
};

// Splits label text at its colour tags: "[rrggbb]" or "[rrggbbaa]" (hex) colours what follows,
// "[-]" goes back to the colour before it. Anything else in brackets, and a "[" never closed,
// is shown as written. Line breaks stay in the runs' text.
std::vector<ColoredRun> ParseColorTags(std::string_view text, Color baseColor);

}  // namespace engine
