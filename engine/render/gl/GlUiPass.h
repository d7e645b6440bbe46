#pragma once
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/render/RenderStats.h"
#include "engine/render/UIGeometry.h"
#include "engine/render/UITextures.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

// Draws UI draw lists: textured, tinted quads in screen pixels, blended with premultiplied
// alpha, no depth test, one draw call per batch (or per piece of a batch when UI models sit
// between its quads), each cut by the scissor to its batch's clip rectangle.
class GlUiPass {
 public:
  explicit GlUiPass(GlProgram& program);
  ~GlUiPass();
  GlUiPass(const GlUiPass&) = delete;
  GlUiPass& operator=(const GlUiPass&) = delete;

  // Builds and uploads the list's vertices; the list must outlive the Draw calls that follow.
  void Prepare(const UIDrawList& list);
  // Draws the prepared list's quads from begin up to (not including) end.
  void Draw(std::size_t begin, std::size_t end, glm::ivec2 screen, GlTextureCache& cache, RenderStats& stats);

 private:
  void EnsureIndices(std::size_t quads);
  const TexturePtr& TextureOf(const UIBatch& batch);

  GlProgram& program_;
  UITextures textures_;
  UIGeometry geometry_;
  const UIDrawList* list_ = nullptr;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
};

}  // namespace engine
