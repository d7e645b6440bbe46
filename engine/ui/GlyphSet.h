#pragma once
#include <vector>

namespace engine {

// The characters text is drawn with, the same for measuring and for baking glyphs: printable
// ASCII; the symbols and punctuation of Latin, Japanese and Chinese text (the minus sign U+2212,
// the multiplication sign, arrows, stars, full-width forms...) and the kana; and the characters
// of the asset kListPath, where an app lists the ideographs of its own texts so that they are
// baked without all of CJK. Any other character is drawn as a box.
class GlyphSet {
 public:
  static constexpr const char* kListPath = "Fonts/Glyphs.txt";

  // Sorted, each once; the list is read on first use.
  static const std::vector<char32_t>& Characters();
  static bool Contains(char32_t character);
};

}  // namespace engine
