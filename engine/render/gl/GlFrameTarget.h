#pragma once
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/gl/GlFramebuffer.h"

namespace engine {

// The framebuffer a frame is drawn into. On an offscreen surface of the frame's size that is the
// surface itself, which keeps its pixels when presented. A window's back buffer is undefined
// after a swap, so there (and for frames of another size) frames go into a framebuffer of our
// own, copied to the surface when shown, and the last one stays readable.
class GlFrameTarget {
 public:
  explicit GlFrameTarget(GlSurface surface) : surface_(surface) {}

  // Binds the target for drawing, resized to the frame first when needed.
  void Bind(int width, int height);
  // Copies the frame to the window's framebuffer when it was drawn elsewhere.
  void Present() const;
  Image Read() const;
  unsigned int Framebuffer() const { return own_.Id(); }

 private:
  GlSurface surface_;
  bool drawn_ = false;
  GlFramebuffer own_;  // released while drawing straight into the surface
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
