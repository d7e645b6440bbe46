#pragma once
#include <glm/glm.hpp>

#include "engine/render/gl/GlFramebuffer.h"

namespace engine {

// The framebuffer the cameras draw into when the scene is drawn below the frame's resolution: its
// own colour and depth at the scaled size, filtered up into the frame when the cameras are done.
class GlSceneTarget {
 public:
  // The scaled size of a frame: each side at least one pixel.
  static glm::ivec2 ScaledSize(glm::ivec2 frame, float scale);

  // Binds the target for the cameras, at `size` (resized when needed).
  void Bind(glm::ivec2 size);
  // Scales the drawn colour up over the whole of `frameBuffer`, a frame of `frame` pixels.
  void ScaleUpInto(unsigned int frameBuffer, glm::ivec2 frame) const;

 private:
  GlFramebuffer buffer_;
};

}  // namespace engine
