/*
 * Builds the sorted table of drawable characters from fixed ranges, single symbols and an optional
 * asset list, then answers lookups by binary search. Gather runs once, on the first call to
 * Characters or Contains, so later changes to the asset have no effect.
 */
#include "engine/ui/GlyphSet.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/platform/AssetText.h"

namespace engine {
namespace {

constexpr std::pair<char32_t, char32_t> kRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0xA0, 0xFF},      // Latin-1: accented letters, the degree and multiplication signs...
    {0x2010, 0x2027},  // dashes, quotation marks, bullets, ellipsis
    {0x3000, 0x30FF},  // Japanese and Chinese punctuation, hiragana, katakana
    {0xFF01, 0xFF5E},  // full-width forms of ASCII
};

constexpr char32_t kSymbols[] = {
    0x2030, 0x203B, 0x20AC, 0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0x2212, 0x221E,
    0x25A0, 0x25A1, 0x25B2, 0x25B3, 0x25BC, 0x25BD, 0x25C6, 0x25C7, 0x25CB, 0x25CF,
    0x2605, 0x2606, 0x2665, 0x266A, 0x2713, 0x2715, 0xFFE5,
};

std::vector<char32_t> Gather() {
  std::vector<char32_t> characters(std::begin(kSymbols), std::end(kSymbols));
  for (const auto& [first, last] : kRanges) {
    for (char32_t character = first; character <= last; ++character) characters.push_back(character);
  }
  // When the asset cannot be read, the built-in characters alone make up the set.
  if (const std::optional<std::string> listed = AssetText::Read(GlyphSet::kListPath)) {
    Utf8::ForEach(*listed, [&](char32_t character) {
      // Skips line breaks and other control characters that lay out the list; the space is already
      // in kRanges.
      if (character > 0x20 && character != Utf8::kReplacement) characters.push_back(character);
    });
  }
  // The sort must come first: unique drops only neighbouring duplicates, and Contains needs the
  // order for its search.
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

}  // namespace

const std::vector<char32_t>& GlyphSet::Characters() {
  static const std::vector<char32_t> characters = Gather();
  return characters;
}

bool GlyphSet::Contains(char32_t character) {
  const std::vector<char32_t>& characters = Characters();
  return std::binary_search(characters.begin(), characters.end(), character);
}

}  // namespace engine
