/*
 * Turns a camera's stored settings and its object's transform into view data, and converts points
 * between the world and screen pixels. Matrices are worked out on each call from the current
 * transform and Screen size, so nothing cached can go stale. View feeds ViewProjection, which both
 * conversions use. Enabling and disabling keep up the LiveComponents list that Main searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  for (Camera* camera : LiveComponents<Camera>::All()) {
    if (camera->GetObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

CameraView Camera::View() const {
  CameraView view = view_;
  // The cast keeps the bits: -1 becomes 0xFFFFFFFF, so every layer is seen.
  view.cullingMask = static_cast<std::uint32_t>(cullingMask_);
  const Transform& transform = GetTransform();
  // The transform's scale is left out, so a scaled object does not stretch its camera's view.
  const glm::mat4 placement =
      glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
  view.view = ViewFromCameraSpace(glm::inverse(placement));
  return view;
}

glm::mat4 Camera::ViewProjection() const {
  // At least 1, so a screen of height 0 does not divide by zero.
  const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(1, Screen::Height()));
  const CameraView view = View();
  return view.Projection(aspect) * view.view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // View space looks down -z, so the sign is flipped to make distances ahead positive.
  const float distance = -(View().view * glm::vec4(world, 1.0f)).z;
  return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
          (ndc.y + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const CameraView view = View();
  // From pixels to -1..1: on a screen 800 wide, x = 600 gives 0.5.
  const glm::vec2 ndc(screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f,
                      screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f);
  const glm::mat4 inverse = glm::inverse(ViewProjection());
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  const glm::vec3 direction = glm::vec3(farPoint - nearPoint);
  // Walk along the pixel's ray until the point is screen.z in front of the camera.
  const float nearDepth = -(view.view * nearPoint).z;
  const float farDepth = -(view.view * farPoint).z;
  // Depth grows linearly along the ray: with depths 1 and 101, screen.z = 26 gives 0.25. It is
  // measured along the view axis, not along the slanted ray.
  const float along = (screen.z - nearDepth) / (farDepth - nearDepth);
  return glm::vec3(nearPoint) + direction * along;
}

void Camera::Visit(FieldVisitor& visitor) {
  visitor.Field("orthographic", view_.orthographic);
  visitor.Field("fieldOfView", view_.fieldOfView);
  visitor.Field("orthographicSize", view_.orthographicSize);
  visitor.Field("nearClipPlane", view_.nearClip);
  visitor.Field("farClipPlane", view_.farClip);
  visitor.Field("cullingMask", cullingMask_);
  visitor.Field("depth", view_.depth);
  visitor.Field("clearFlags", view_.clear);
  visitor.Field("backgroundColor", view_.background);
  visitor.Field("skyTopColor", view_.skyTop);
  visitor.Field("skyBottomColor", view_.skyBottom);
}

void Camera::OnEnable() { LiveComponents<Camera>::Add(*this); }
void Camera::OnDisable() { LiveComponents<Camera>::Remove(*this); }

}  // namespace engine
