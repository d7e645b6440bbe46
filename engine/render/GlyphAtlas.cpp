#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kAtlasWidth = 1024;

struct RenderedGlyph {
  SDL_Surface* surface;  // RGBA32
  int x = 0;
  int y = 0;
};

SDL_Surface* RenderGlyph(TTF_Font* font, char character) {
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), {255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  return converted;
}

// Shelf packing: each shelf is a row of glyphs. A shelf is as tall as the tallest glyph, which at
// some sizes stands a pixel above the font's line height.
int Pack(std::vector<RenderedGlyph>& glyphs, int lineHeight) {
  for (const RenderedGlyph& glyph : glyphs) lineHeight = std::max(lineHeight, glyph.surface->h);
  int x = 0;
  int y = 0;
  for (RenderedGlyph& glyph : glyphs) {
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
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
    for (int column = 0; column < surface.w; ++column) {
      std::uint8_t* target =
          &atlas.pixels[(static_cast<std::size_t>(glyph.y + row) * atlas.width + glyph.x + column) * 4];
      target[0] = target[1] = target[2] = 255;
      target[3] = source[column * 4 + 3];
    }
  }
}

}  // namespace

std::shared_ptr<const GlyphAtlas> GlyphAtlas::Default() {
  static const std::shared_ptr<const GlyphAtlas> atlas = Load(kDefaultFont, 64);
  return atlas;
}

std::shared_ptr<const GlyphAtlas> GlyphAtlas::Load(const std::string& fontPath, int pixelHeight) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error("Font '{}' cannot be loaded: {}", fontPath, TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), pixelHeight);
  if (!font) {
    Log::Error("Font '{}' cannot be loaded: {}", fontPath, TTF_GetError());
    return nullptr;
  }
  const int lineHeight = TTF_FontHeight(font);
  std::vector<RenderedGlyph> rendered;
  for (char character = kFirst; character <= kLast; ++character) {
    SDL_Surface* surface = RenderGlyph(font, character);
    if (!surface) surface = SDL_CreateRGBSurfaceWithFormat(0, 1, lineHeight, 32, SDL_PIXELFORMAT_RGBA32);
    rendered.push_back({surface});
  }
  TTF_CloseFont(font);
  const int atlasHeight = Pack(rendered, lineHeight);
  Image image{kAtlasWidth, atlasHeight,
              std::vector<std::uint8_t>(static_cast<std::size_t>(kAtlasWidth) * atlasHeight * 4, 0)};
  auto atlas = std::make_shared<GlyphAtlas>();
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const RenderedGlyph& glyph = rendered[i];
    Blit(glyph, image);
    const glm::vec2 size(static_cast<float>(glyph.surface->w), static_cast<float>(glyph.surface->h));
    const glm::vec2 corner(static_cast<float>(glyph.x), static_cast<float>(glyph.y));
    const glm::vec2 extent(static_cast<float>(kAtlasWidth), static_cast<float>(atlasHeight));
    atlas->glyphs_[i] = {corner / extent, (corner + size) / extent, size.x / static_cast<float>(lineHeight)};
    SDL_FreeSurface(glyph.surface);
  }
  atlas->texture_ = std::make_shared<Texture>(fontPath, std::move(image));
  return atlas;
}

const Glyph& GlyphAtlas::Find(char character) const {
  if (character < kFirst || character > kLast) character = '?';
  return glyphs_[static_cast<std::size_t>(character - kFirst)];
}

}  // namespace engine
