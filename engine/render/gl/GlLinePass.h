#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DebugLines.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

// Debug lines in world space as GL lines, over everything drawn before (no depth test, so a ray
// inside a wall still shows), all in one draw call.
class GlLinePass {
 public:
  explicit GlLinePass(GlProgram& program);
  ~GlLinePass();
  GlLinePass(const GlLinePass&) = delete;
  GlLinePass& operator=(const GlLinePass&) = delete;

  void Draw(const std::vector<DebugLine>& lines, const glm::mat4& viewProjection, RenderStats& stats);

 private:
  struct Vertex {
    glm::vec3 position;
    Color color;
  };

  GlProgram& program_;
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
