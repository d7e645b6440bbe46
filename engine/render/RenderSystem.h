#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Draws the scene each frame: on the render hook it gathers the live cameras, mesh renderers,
// 3D texts, particle systems and the light into a RenderFrame the size of the Screen, and
// hands it to the device (GL for a window or offscreen, null when headless).
class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(RenderDevice& device) : device_(device) {}

  void OnRender() override;

  // The frame as it was last gathered, and what drawing it cost.
  const RenderFrame& LastFrame() const { return frame_; }
  const RenderStats& LastStats() const { return device_.LastFrameStats(); }
  RenderDevice& Device() { return device_; }

  // Gathers without drawing; the render hook is Gather then draw.
  void Gather();

 private:
  RenderDevice& device_;
  RenderFrame frame_;  // kept between frames so its lists keep their capacity
};

}  // namespace engine
