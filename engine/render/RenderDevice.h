#pragma once
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace engine {

// The seam between the scene and a graphics API. The GL ES 3 device draws; the null device (for
// --headless) accepts every frame, draws nothing and counts nothing.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual void Render(const RenderFrame& frame) = 0;
  virtual const RenderStats& LastFrameStats() const = 0;
  // The last rendered frame's pixels, top row first; empty when nothing has been drawn.
  virtual Image ReadLastFrame() = 0;
  // Waits until the GPU has finished every frame submitted, so timings measure the whole cost.
  virtual void Finish() = 0;
};

// What the GL device draws on: an offscreen surface, which it draws into directly, or a window,
// whose frames it draws into a framebuffer of its own so the last one stays readable.
enum class GlSurface { Offscreen, Window };

// For a surface whose GL ES 3.0 context is current. Null, after one error line naming the shader
// that failed, when the device's shaders do not build.
std::unique_ptr<RenderDevice> CreateGlRenderDevice(GlSurface surface);
std::unique_ptr<RenderDevice> CreateNullRenderDevice();

}  // namespace engine
