#pragma once
#include <string_view>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Lays text out as textured quads in the xy plane facing +z, lines of `lineHeight` world units,
// centred vertically on the origin; each line is aligned on x = 0 as asked.
class TextMeshBuilder {
 public:
  static MeshPtr Build(const GlyphAtlas& atlas, std::string_view text, float lineHeight,
                       TextAlignment alignment = TextAlignment::Center);
  // An unlit, blended material that samples the atlas in the given colour.
  static MaterialPtr MakeMaterial(const GlyphAtlas& atlas, const Color& color);
};

}  // namespace engine
