/*
 * Turns each debug line into two coloured vertices, refills one buffer with them and draws the lot
 * blended. The vertex layout is recorded once at construction, so Draw only replaces the buffer's
 * contents. The program is borrowed and must outlive the pass.
 */
#include "engine/render/gl/GlLinePass.h"

#include "engine/render/gl/GlApi.h"

#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlLinePass::GlLinePass(GlProgram& program) : program_(program) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(gl_shaders::kPosition);
  glVertexAttribPointer(gl_shaders::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(gl_shaders::kColor);
  glVertexAttribPointer(gl_shaders::kColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

GlLinePass::~GlLinePass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
}

void GlLinePass::Draw(const std::vector<DebugLine>& lines, const glm::mat4& viewProjection, RenderStats& stats) {
  // Returning here leaves the GL state and the statistics untouched.
  if (lines.empty()) return;
  // Clearing keeps the capacity, so later frames with no more lines than before allocate nothing.
  vertices_.clear();
  for (const DebugLine& line : lines) {
    vertices_.push_back({line.from, line.color});
    vertices_.push_back({line.to, line.color});
  }
  glBindVertexArray(vertexArray_);
  // A vertex array does not restore the GL_ARRAY_BUFFER binding, which glBufferData below writes
  // through.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // Depth testing stays off afterwards; a pass that needs it has to enable it itself.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  program_.Set("uViewProjection", viewProjection);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  stats.drawCalls += 1;
}

}  // namespace engine
