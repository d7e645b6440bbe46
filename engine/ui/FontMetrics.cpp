#include "engine/ui/FontMetrics.h"

#include <map>
#include <set>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kEstimatedAdvance = 0.55f;
constexpr float kEstimatedLineHeight = 1.2f;

// Closed at exit so SDL_ttf's and FreeType's memory goes back before leak checks run.
struct FontCache {
  ~FontCache() {
    for (const auto& entry : fonts) TTF_CloseFont(entry.second);
    if (initialised) TTF_Quit();
  }
  bool initialised = false;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::set<std::string> unusable;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

TTF_Font* Open(const std::string& file, int pixelSize) {
  FontCache& cache = Cache();
  if (cache.unusable.contains(file)) return nullptr;
  const auto key = std::make_pair(file, pixelSize);
  if (const auto found = cache.fonts.find(key); found != cache.fonts.end()) return found->second;
  if (!cache.initialised) cache.initialised = TTF_Init() == 0;
  TTF_Font* font = cache.initialised ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
  if (font == nullptr) {
    Log::Error("Font {} cannot be opened ({}); text is measured by estimate", file, TTF_GetError());
    cache.unusable.insert(file);
    return nullptr;
  }
  cache.fonts.emplace(key, font);
  return font;
}

std::size_t CodePoints(std::string_view utf8) {
  std::size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

float FontMetrics::Width(const std::string& fontFile, int pixelSize, std::string_view utf8) {
  if (utf8.empty() || pixelSize <= 0) return 0.0f;
  TTF_Font* font = Open(fontFile, pixelSize);
  int width = 0;
  const std::string text(utf8);
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
    return static_cast<float>(CodePoints(utf8)) * kEstimatedAdvance * static_cast<float>(pixelSize);
  }
  return static_cast<float>(width);
}

float FontMetrics::LineHeight(const std::string& fontFile, int pixelSize) {
  if (pixelSize <= 0) return 0.0f;
  TTF_Font* font = Open(fontFile, pixelSize);
  if (font == nullptr) return kEstimatedLineHeight * static_cast<float>(pixelSize);
  return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine
