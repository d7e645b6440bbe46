#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

struct DebugLine {
  glm::vec3 from{0.0f};
  glm::vec3 to{0.0f};
  Color color;
  double expiresAt = 0.0;  // scaled game time
};

// Lines drawn for a while to see what the code does (rays, probes); the renderer draws the
// current ones each frame. They last in scaled game time, so a stopped clock keeps them.
class DebugLines {
 public:
  static void Add(const glm::vec3& from, const glm::vec3& to, const Color& color, float seconds);
  // The lines still due, expired ones dropped.
  static const std::vector<DebugLine>& Current();
  static void Clear();
};

}  // namespace engine
