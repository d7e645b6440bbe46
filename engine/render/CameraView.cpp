/*
 * Builds a camera's projection and view matrices and recovers its position from the view matrix.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 CameraView::Projection(float aspect) const {
  if (orthographic) {
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 ViewFromCameraSpace(const glm::mat4& worldToCamera) {
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

// The inverse's last column is where the eye's origin lies in the world; the z flip leaves an
// origin in place.
glm::vec3 CameraView::Position() const { return glm::vec3(glm::inverse(view)[3]); }

}  // namespace engine
