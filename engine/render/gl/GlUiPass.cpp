/*
 * Prepare turns a draw list into one vertex buffer and makes sure enough quad indices exist; Draw
 * then walks the list's batches and issues the part of each that falls in the asked range. Several
 * Draw calls can share one Prepare, since they only read the built geometry and the remembered
 * list pointer.
 */
#include "engine/render/gl/GlUiPass.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

// Rounds outward so that partly covered edge pixels stay: x from 10.4 to 20.2 gives left 10 and
// width 11. glScissor rejects negative sizes, hence the clamp to 0.
void Scissor(const UIRect& clip) {
  const auto left = static_cast<GLint>(std::floor(clip.x));
  const auto bottom = static_cast<GLint>(std::floor(clip.y));
  const auto right = static_cast<GLint>(std::ceil(clip.Right()));
  const auto top = static_cast<GLint>(std::ceil(clip.Top()));
  glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

// Draw undoes only the scissor test and the depth mask afterwards. Depth test, culling and
// blending stay as set here, so a later pass has to set its own.
void SetBlendedOverlayState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

// The vertex array records which buffer each attribute reads, so Prepare can refill vertexBuffer_
// without describing the layout again.
GlUiPass::GlUiPass(GlProgram& program) : program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(UIVertex));
  glEnableVertexAttribArray(gl_shaders::kPosition);
  glVertexAttribPointer(gl_shaders::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UIVertex, position)));
  glEnableVertexAttribArray(gl_shaders::kUv);
  glVertexAttribPointer(gl_shaders::kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UIVertex, uv)));
  glEnableVertexAttribArray(gl_shaders::kColor);
  glVertexAttribPointer(gl_shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(UIVertex, color)));
  glBindVertexArray(0);
}

GlUiPass::~GlUiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void GlUiPass::Prepare(const UIDrawList& list) {
  list_ = &list;
  geometry_.Build(list, textures_);
  const std::vector<UIVertex>& vertices = geometry_.Vertices();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UIVertex)), vertices.data(),
               GL_STREAM_DRAW);
  EnsureIndices(geometry_.DrawnQuads());
}

// Two triangles a quad, the same pattern for every frame; grown by doubling.
void GlUiPass::EnsureIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  // With 100 quads indexed, a need for 101 grows to 200 and a need for 300 goes straight to 300.
  indexedQuads_ = std::max(quads, indexedQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexedQuads_ * 6);
  for (std::uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    const std::uint32_t first = quad * 4;
    // Quad 2 owns vertices 8 to 11 and gets the indices 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  // The element buffer binding belongs to the bound vertex array, so the array must be bound first
  // for glDrawElements to find these indices later.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

const TexturePtr& GlUiPass::TextureOf(const UIBatch& batch) {
  if (UITextures::IsFont(batch.texture)) return textures_.Font(batch.texture).Texture();
  return textures_.Sprite(batch.texture);
}

void GlUiPass::Draw(std::size_t begin, std::size_t end, glm::ivec2 screen, GlTextureCache& cache,
                    RenderStats& stats) {
  if (list_ == nullptr || begin >= end) return;
  SetBlendedOverlayState();
  program_.Use();
  program_.Set("uScreenSize", glm::vec2(screen));
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  for (const UIBatch& batch : list_->Batches()) {
    // Cuts the batch to the asked range: a batch of quads 10 to 29 drawn with begin 15 and end 25
    // covers 15 up to, not including, 25.
    const std::size_t from = std::max(batch.first, begin);
    const std::size_t to = std::min(batch.first + batch.count, end);
    if (from >= to || batch.clip.width <= 0.0f || batch.clip.height <= 0.0f) continue;
    // List positions are turned into positions among the built quads. If QuadsBefore gives 12 and
    // 20, 8 quads are drawn: 48 indices from index 72, a byte offset of 288.
    const std::size_t first = geometry_.QuadsBefore(from);
    const std::size_t count = geometry_.QuadsBefore(to) - first;
    const TexturePtr& texture = TextureOf(batch);
    if (count == 0 || !texture) continue;
    glBindTexture(GL_TEXTURE_2D, cache.Get(texture));
    Scissor(batch.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(std::uint32_t)));
    stats.drawCalls += 1;
    stats.uiDrawCalls += 1;
    stats.triangles += static_cast<int>(count * 2);
  }
  glBindVertexArray(0);
  // A scissor left on would also cut later clears and draws, and a depth mask left off would stop
  // depth clears.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
