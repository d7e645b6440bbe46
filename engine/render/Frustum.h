#pragma once
#include <array>
#include <glm/glm.hpp>

namespace engine {

// The six planes of a camera's view volume, for skipping what the camera cannot see.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);

  bool Overlaps(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace engine
