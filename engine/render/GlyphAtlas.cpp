/*
 * Renders characters with SDL_ttf and packs them into one white texture with the coverage in
 * alpha. Load opens the fonts, renders each character to its own surface, packs the surfaces into
 * shelves to learn the atlas height, and only then allocates the image and copies them in. Find
 * looks up the result and falls back to the box. The surfaces are owned by hand and freed once
 * copied; the fonts close themselves when Load returns.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/GlyphSet.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;

struct RenderedGlyph {
  char32_t character = 0;
  SDL_Surface* surface = nullptr;  // RGBA32, a full line of the atlas's font tall
  int x = 0;
  int y = 0;
};

struct Fonts {
  TTF_Font* own = nullptr;
  TTF_Font* fallback = nullptr;
  // Either font may be null, as Load can return early or go on without the fallback.
  ~Fonts() {
    if (own) TTF_CloseFont(own);
    if (fallback) TTF_CloseFont(fallback);
  }
};

SDL_Surface* Blank(int width, int height) {
  // At least one pixel wide, so a glyph of zero width still gets a usable surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, 0);
  return surface;
}

SDL_Surface* RenderGlyph(TTF_Font* font, char32_t character) {
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), {255, 255, 255, 255});
  if (!rendered) return nullptr;
  // RGBA32 puts the bytes in R, G, B, A order on every platform, which Blit relies on to find
  // alpha at offset 3.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  return converted;
}

// A glyph of another font, moved onto this font's line so both share one baseline.
SDL_Surface* OnOwnLine(SDL_Surface* glyph, int lineHeight, int baselineShift) {
  SDL_Surface* line = Blank(glyph->w, lineHeight);
  // Copies the pixels with their alpha as they are, instead of blending them onto the clear line.
  SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
  SDL_Rect target{0, baselineShift, glyph->w, glyph->h};
  SDL_BlitSurface(glyph, nullptr, line, &target);
  SDL_FreeSurface(glyph);
  return line;
}

// The box drawn for a character without a glyph: an outline from the baseline up to most of the
// ascent, as wide as the measurement says.
SDL_Surface* Box(int pixelHeight, int lineHeight, int ascent) {
  const int width = FontMetrics::BoxAdvance(pixelHeight);
  SDL_Surface* surface = Blank(width, lineHeight);
  // For example, a pixelHeight of 64 gives a stroke of 4, and an ascent of 60 puts the top at 60 -
  // 48 = 12.
  const int stroke = std::max(1, pixelHeight / 14);
  const int left = std::max(1, width / 8);
  const int right = width - left;
  const int bottom = ascent;
  const int top = std::max(0, ascent - ascent * 4 / 5);
  const Uint32 ink = SDL_MapRGBA(surface->format, 255, 255, 255, 255);
  const SDL_Rect sides[] = {{left, top, right - left, stroke},
                            {left, bottom - stroke, right - left, stroke},
                            {left, top, stroke, bottom - top},
                            {right - stroke, top, stroke, bottom - top}};
  for (const SDL_Rect& side : sides) SDL_FillRect(surface, &side, ink);
  return surface;
}

// Null when neither font has the character. Load then leaves it out, and Find answers with the
// box.
SDL_Surface* Render(const Fonts& fonts, char32_t character, int lineHeight) {
  if (TTF_GlyphIsProvided32(fonts.own, character)) return RenderGlyph(fonts.own, character);
  if (!fonts.fallback || !TTF_GlyphIsProvided32(fonts.fallback, character)) return nullptr;
  SDL_Surface* glyph = RenderGlyph(fonts.fallback, character);
  if (!glyph) return nullptr;
  // The shift is the difference in ascent: 60 for the own font and 56 for the fallback moves the
  // glyph down 4 rows.
  return OnOwnLine(glyph, lineHeight, TTF_FontAscent(fonts.own) - TTF_FontAscent(fonts.fallback));
}

TTF_Font* OpenFallback(int pixelHeight) {
  TTF_Font* font = TTF_OpenFont(FontMetrics::kFallbackFont, pixelHeight);
  static bool reported = false;
  // The exchange runs only when opening failed, so the first failure is logged and later ones stay
  // quiet.
  if (!font && !std::exchange(reported, true)) {
    Log::Error("Font '{}' cannot be loaded: {}; Japanese and Chinese text is drawn as boxes", FontMetrics::kFallbackFont,
               TTF_GetError());
  }
  return font;
}

// Shelf packing: each shelf is a row of glyphs. A shelf is as tall as the tallest glyph, which at
// some sizes stands a pixel above the font's line height.
int Pack(std::vector<RenderedGlyph>& glyphs, int lineHeight) {
  for (const RenderedGlyph& glyph : glyphs) lineHeight = std::max(lineHeight, glyph.surface->h);
  int x = 0;
  int y = 0;
  for (RenderedGlyph& glyph : glyphs) {
    // A glyph 40 wide at x = 1000 would end past 1024, so it starts a new shelf. The one pixel
    // gaps between glyphs and shelves keep filtering from picking up a neighbour.
    if (x + glyph.surface->w > kAtlasWidth) {
      x = 0;
      y += lineHeight + 1;
    }
    glyph.x = x;
    glyph.y = y;
    x += glyph.surface->w + 1;
  }
  return y + lineHeight;
}

void Blit(const RenderedGlyph& glyph, Image& atlas) {
  const SDL_Surface& surface = *glyph.surface;
  for (int row = 0; row < surface.h; ++row) {
    // Rows are stepped by pitch, as SDL may pad them beyond the width.
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
    for (int column = 0; column < surface.w; ++column) {
      std::uint8_t* target =
          &atlas.pixels[(static_cast<std::size_t>(glyph.y + row) * atlas.width + glyph.x + column) * 4];
      // White even where coverage is 0, so filtering at the edges does not mix in black.
      target[0] = target[1] = target[2] = 255;
      target[3] = source[column * 4 + 3];
    }
  }
}

void WarnNoGlyph(char32_t character) {
  static std::set<char32_t> warned;
  if (warned.insert(character).second) {
    Log::Warning("Text: no glyph for U+{:04X}; it is drawn as a box", static_cast<std::uint32_t>(character));
  }
}

}  // namespace

std::shared_ptr<const GlyphAtlas> GlyphAtlas::Default() {
  // Loaded once for the whole run; a failed load is kept as null too and not tried again.
  static const std::shared_ptr<const GlyphAtlas> atlas = Load(kDefaultFont, 64, GlyphSet::Characters());
  return atlas;
}

std::shared_ptr<const GlyphAtlas> GlyphAtlas::Load(const std::string& fontPath, int pixelHeight,
                                                   const std::vector<char32_t>& characters) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error("Font '{}' cannot be loaded: {}", fontPath, TTF_GetError());
    return nullptr;
  }
  Fonts fonts;
  fonts.own = TTF_OpenFont(fontPath.c_str(), pixelHeight);
  if (!fonts.own) {
    Log::Error("Font '{}' cannot be loaded: {}", fontPath, TTF_GetError());
    return nullptr;
  }
  fonts.fallback = OpenFallback(pixelHeight);
  const int lineHeight = TTF_FontHeight(fonts.own);
  std::vector<RenderedGlyph> rendered;
  for (const char32_t character : characters) {
    if (!GlyphSet::Contains(character)) continue;
    if (SDL_Surface* surface = Render(fonts, character, lineHeight)) rendered.push_back({character, surface});
  }
  // The box must stay last: the loop below knows it by position, not by its character 0. It also
  // means the list is never empty.
  rendered.push_back({0, Box(pixelHeight, lineHeight, TTF_FontAscent(fonts.own))});
  const int atlasHeight = Pack(rendered, lineHeight);
  Image image{kAtlasWidth, atlasHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(kAtlasWidth) * atlasHeight * 4, 0)};
  auto atlas = std::make_shared<GlyphAtlas>();
  const glm::vec2 extent(static_cast<float>(kAtlasWidth), static_cast<float>(atlasHeight));
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const RenderedGlyph& glyph = rendered[i];
    Blit(glyph, image);
    const glm::vec2 size(static_cast<float>(glyph.surface->w), static_cast<float>(glyph.surface->h));
    const glm::vec2 corner(static_cast<float>(glyph.x), static_cast<float>(glyph.y));
    const Glyph placed{corner / extent, (corner + size) / extent, size.x / static_cast<float>(lineHeight)};
    if (i + 1 == rendered.size()) {
      atlas->box_ = placed;
    } else {
      // If a character was given twice, emplace keeps the first one.
      atlas->glyphs_.emplace(glyph.character, placed);
    }
    SDL_FreeSurface(glyph.surface);
  }
  atlas->texture_ = std::make_shared<Texture>(fontPath, std::move(image));
  return atlas;
}

const Glyph& GlyphAtlas::Find(char32_t character) const {
  const auto found = glyphs_.find(character);
  if (found != glyphs_.end()) return found->second;
  WarnNoGlyph(character);
  return box_;
}

bool GlyphAtlas::Has(char32_t character) const { return glyphs_.contains(character); }

}  // namespace engine
