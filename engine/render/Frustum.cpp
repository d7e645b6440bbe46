/*
 * Takes the six clip planes out of a view-projection matrix and tests spheres against them.
 */
#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
  const glm::vec4 x = glm::row(viewProjection, 0);
  const glm::vec4 y = glm::row(viewProjection, 1);
  const glm::vec4 z = glm::row(viewProjection, 2);
  const glm::vec4 w = glm::row(viewProjection, 3);
  planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
  // With unit normals the dot product below is a true distance, comparable with a radius.
  for (glm::vec4& plane : planes_) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::Overlaps(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  // A sphere near a corner can pass all six tests while outside, so true means it may be visible.
  return true;
}

}  // namespace engine
