/*
 * Measures the width and line height of text in pixels, using fonts that Open loads on demand and
 * keeps in one process-wide cache. Width picks one of three ways: an estimate when the font is
 * unavailable, a single SDL_ttf call for pure ASCII, and MixedWidth's sum of single advances for
 * the rest. The cache has no lock, so calls must not overlap across threads.
 */
#include "engine/ui/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/ui/GlyphSet.h"

namespace engine {
namespace {

// Both are fractions of the pixel size: ten characters at size 20 are estimated as 110 wide, and a
// line as 24 high.
constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedLineHeight = 1.2f;

// Closed at exit so SDL_ttf's and FreeType's memory goes back before leak checks run.
struct FontCache {
  ~FontCache() {
    // Fonts must be closed before TTF_Quit, because closing one needs the library still running.
    for (const auto& [file, sizes] : fonts) {
      for (const auto& [size, font] : sizes) TTF_CloseFont(font);
    }
    if (initialised) TTF_Quit();
  }
  bool initialised = false;
  // By file, then pixel size: looked up by a view of the file name, without building a key.
  std::map<std::string, std::map<int, TTF_Font*>, std::less<>> fonts;
  // Holds file names without a size: one failure rules the file out for sizes not tried yet, and
  // keeps the error from being logged again.
  std::set<std::string, std::less<>> unusable;
  std::string text;  // the NUL-terminated copy SDL_ttf measures, reused
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

TTF_Font* Open(std::string_view file, int pixelSize) {
  FontCache& cache = Cache();
  if (cache.unusable.contains(file)) return nullptr;
  const auto known = cache.fonts.find(file);
  if (known != cache.fonts.end()) {
    if (const auto found = known->second.find(pixelSize); found != known->second.end()) return found->second;
  }
  if (!cache.initialised) cache.initialised = TTF_Init() == 0;
  // The view may lack a terminating NUL, which TTF_OpenFont needs.
  const std::string path(file);
  TTF_Font* font = cache.initialised ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
  if (font == nullptr) {
    Log::Error("Font {} cannot be opened ({}); text is measured by estimate", file, TTF_GetError());
    cache.unusable.insert(path);
    return nullptr;
  }
  cache.fonts[path][pixelSize] = font;
  return font;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  Utf8::ForEach(utf8, [&](char32_t) { ++count; });
  return count;
}

bool IsAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the test without the
  // cast.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<int> Advance(TTF_Font* font, char32_t character) {
  int advance = 0;
  // A null font gives no advance, so when the fallback font fails to open, MixedWidth ends up at
  // the box width.
  if (font == nullptr || !TTF_GlyphIsProvided32(font, character)) return std::nullopt;
  if (TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return std::nullopt;
  return advance;
}

// Beyond ASCII, character by character as the glyphs are drawn: without kerning.
float MixedWidth(TTF_Font* font, int pixelSize, std::string_view utf8) {
  TTF_Font* fallback = nullptr;
  int width = 0;
  Utf8::ForEach(utf8, [&](char32_t character) {
    std::optional<int> advance;
    if (GlyphSet::Contains(character)) {
      advance = Advance(font, character);
      if (!advance) {
        // Opened at the first character the main font lacks, so text that it covers never loads
        // the fallback.
        if (fallback == nullptr) fallback = Open(FontMetrics::kFallbackFont, pixelSize);
        advance = Advance(fallback, character);
      }
    }
    width += advance.value_or(FontMetrics::BoxAdvance(pixelSize));
  });
  return static_cast<float>(width);
}

}  // namespace

float FontMetrics::Width(std::string_view fontFile, int pixelSize, std::string_view utf8) {
  if (utf8.empty() || pixelSize <= 0) return 0.0f;
  TTF_Font* font = Open(fontFile, pixelSize);
  int width = 0;
  if (font == nullptr) return static_cast<float>(CodePoints(utf8)) * kEstimatedAdvance * static_cast<float>(pixelSize);
  if (!IsAscii(utf8)) return MixedWidth(font, pixelSize, utf8);
  std::string& text = Cache().text;
  text.assign(utf8);
  if (TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
    return static_cast<float>(CodePoints(utf8)) * kEstimatedAdvance * static_cast<float>(pixelSize);
  }
  return static_cast<float>(width);
}

// At size 20 this gives 12; at size 2 the rounded value is 1, and the minimum raises it to 2.
int FontMetrics::BoxAdvance(int pixelSize) { return std::max(2, static_cast<int>(std::lround(0.6 * pixelSize))); }

float FontMetrics::LineHeight(std::string_view fontFile, int pixelSize) {
  if (pixelSize <= 0) return 0.0f;
  TTF_Font* font = Open(fontFile, pixelSize);
  if (font == nullptr) return kEstimatedLineHeight * static_cast<float>(pixelSize);
  return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine
