/*
 * Chooses where a frame's pixels land and gets them back out. Bind makes that choice on the first
 * frame and again when the size changes; Present and Read then follow it through the id of own_,
 * where 0 stands for the surface's own framebuffer. Bind must therefore come before either of
 * them.
 */
#include "engine/render/gl/GlFrameTarget.h"

#if defined(__EMSCRIPTEN__)
#include <EGL/egl.h>
#else
#include <epoxy/egl.h>
#endif

#include "engine/render/gl/GlApi.h"

#include <algorithm>

namespace engine {
namespace {

// The size of the offscreen surface the current context draws on (offscreen surfaces are EGL).
glm::ivec2 OffscreenSurfaceSize() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint width = 0;
  EGLint height = 0;
  // A size of 0 x 0 matches no real frame, so without a current surface Bind falls back to its own
  // framebuffer.
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return {0, 0};
  eglQuerySurface(display, surface, EGL_WIDTH, &width);
  eglQuerySurface(display, surface, EGL_HEIGHT, &height);
  return {width, height};
}

}  // namespace

void GlFrameTarget::Bind(int width, int height) {
  // Testing drawn_ makes the first call choose a target whatever its size; later calls of the same
  // size skip the surface query and the reallocation.
  if (!drawn_ || width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // A frame of another size than the offscreen surface still gets all its pixels.
    const bool direct = surface_ == GlSurface::Offscreen && OffscreenSurfaceSize() == glm::ivec2(width, height);
    if (direct) {
      own_.Release();
    } else {
      own_.Allocate({width, height});
    }
  }
  drawn_ = true;
  glBindFramebuffer(GL_FRAMEBUFFER, own_.Id());
  glViewport(0, 0, width_, height_);
}

void GlFrameTarget::Present() const {
  if (own_.Id() == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, own_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are the same size, so pixels are copied one to one.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlFrameTarget::Read() const {
  if (!drawn_) return {};
  Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, own_.Id());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL's rows run bottom up; images run top down.
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  // Stops at the middle row: with 5 rows, 0 and 4 swap, 1 and 3 swap, and 2 stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                     image.pixels.begin() + (height_ - 1 - y) * row);
  }
  // Blending also alters the stored alpha (0.5 drawn over 1 leaves 0.75), so the image is made
  // opaque.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

}  // namespace engine
