#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

// A camera in the scene. It looks along its object's +z with +x to the right and +y up (the
// world is left-handed), and draws the layers of its culling mask; cameras draw in ascending
// depth. Prefab fields: "orthographic", "fieldOfView", "orthographicSize",
// "nearClipPlane", "farClipPlane", "cullingMask", "depth", "clearFlags" (0 solid colour, 1 sky,
// 2 depth only, 3 nothing), "backgroundColor", "skyTopColor", "skyBottomColor".
class Camera : public Component {
 public:
  // The first live camera tagged "MainCamera", or null.
  static Camera* Main();

  bool Orthographic() const { return view_.orthographic; }
  void SetOrthographic(bool orthographic) { view_.orthographic = orthographic; }
  float FieldOfView() const { return view_.fieldOfView; }
  void SetFieldOfView(float degrees) { view_.fieldOfView = degrees; }
  float OrthographicSize() const { return view_.orthographicSize; }
  void SetOrthographicSize(float size) { view_.orthographicSize = size; }
  float NearClipPlane() const { return view_.nearClip; }
  void SetNearClipPlane(float distance) { view_.nearClip = distance; }
  float FarClipPlane() const { return view_.farClip; }
  void SetFarClipPlane(float distance) { view_.farClip = distance; }
  // One bit per layer; -1 (every bit) sees everything.
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  float Depth() const { return view_.depth; }
  void SetDepth(float depth) { view_.depth = depth; }
  CameraClear ClearFlags() const { return view_.clear; }
  void SetClearFlags(CameraClear clear) { view_.clear = clear; }
  Color BackgroundColor() const { return view_.background; }
  void SetBackgroundColor(const Color& color) { view_.background = color; }
  Color SkyTopColor() const { return view_.skyTop; }
  void SetSkyTopColor(const Color& color) { view_.skyTop = color; }
  Color SkyBottomColor() const { return view_.skyBottom; }
  void SetSkyBottomColor(const Color& color) { view_.skyBottom = color; }

  // This camera's settings with the view matrix of its transform now.
  CameraView View() const;
  // The screen is the current Screen size; pixels from the bottom left, z is the distance in
  // front of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::mat4 ViewProjection() const;

  CameraView view_;
  int cullingMask_ = -1;  // kept apart from view_: prefab fields are signed
};

}  // namespace engine
