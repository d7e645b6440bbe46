#pragma once
#include "engine/render/Image.h"

namespace engine {

// The framebuffer a frame is drawn into. It keeps the last frame for capture after it has been
// shown, whatever the window's swap did to its own buffers.
class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Binds the target for drawing, resized to the frame first when needed.
  void Bind(int width, int height);
  // Copies the frame to the window's framebuffer.
  void Present() const;
  Image Read() const;

 private:
  void Release();

  unsigned int framebuffer_ = 0;
  unsigned int color_ = 0;
  unsigned int depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
