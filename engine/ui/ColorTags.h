#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A stretch of the text in one colour; the text views the parsed string.
struct ColoredRun {
  std::string_view text;
  Color color;
  friend bool operator==(const ColoredRun&, const ColoredRun&) = default;
};

// Splits label text at its colour tags: "[rrggbb]" or "[rrggbbaa]" (hex) colours what follows,
// "[-]" goes back to the colour before it. Anything else in brackets, and a "[" never closed,
// is shown as written. Line breaks stay in the runs' text. A parser keeps its buffers, so parsing
// again allocates only when a text has more runs or deeper tags than any before it.
class ColorTagParser {
 public:
  // Valid until the next Parse and while the text lives.
  const std::vector<ColoredRun>& Parse(std::string_view text, Color baseColor);

 private:
  void Flush(std::size_t upTo);

  std::string_view text_;
  std::size_t pendingFrom_ = 0;  // shown text not yet in a run starts here
  std::vector<Color> stack_;
  std::vector<ColoredRun> runs_;
};

}  // namespace engine
