#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

enum class CameraClear {
  SolidColor,  // fill with `background`
  Sky,         // vertical gradient from `skyBottom` to `skyTop`
  DepthOnly,   // keep the colour of the cameras drawn before
  Nothing,
};

// The view matrix of a camera whose own space is `worldToCamera`: the world is left-handed (+x
// right, +y up, +z ahead of the camera) and GL's eye space looks down -z, so z flips. A half turn
// instead would show +x on the left.
glm::mat4 ViewFromCameraSpace(const glm::mat4& worldToCamera);

// One camera's view of the frame, as plain data. Cameras draw in ascending `depth`; each draws
// only the objects whose layer bit is set in `cullingMask`.
struct CameraView {
  glm::mat4 view{1.0f};  // world to GL eye space (looking down -z); mirrors for a left-handed world
  bool orthographic = false;
  float fieldOfView = 60.0f;  // vertical, degrees
  float orthographicSize = 5.0f;  // half the view's height in world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  std::uint32_t cullingMask = ~0u;
  float depth = 0.0f;
  CameraClear clear = CameraClear::SolidColor;
  Color background{0.19f, 0.30f, 0.47f, 1.0f};
  Color skyTop{0.45f, 0.75f, 1.0f, 1.0f};
  Color skyBottom{0.85f, 0.95f, 1.0f, 1.0f};

  glm::mat4 Projection(float aspect) const;
  glm::vec3 Position() const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }
};

}  // namespace engine
