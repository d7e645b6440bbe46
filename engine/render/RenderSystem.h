#pragma once
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

// Draws the frame. On the render hook it gathers the live cameras, mesh renderers, 3D texts,
// particle systems and the light into a RenderFrame the size of the Screen; renderers on layer
// UI_3_D go to the UI models instead, placed by the canvas and the widget they sit under. After
// the immediate-mode GUI has run it adds the UI system's draw list, this frame's GUI quads and
// the debug lines (seen by the main camera), and hands the frame to the device (GL for a window
// or offscreen, null when headless).
class RenderSystem final : public EngineSystem {
 public:
  explicit RenderSystem(RenderDevice& device) : device_(device) {}

  void OnRender() override;
  void OnAfterGUI() override;

  // The frame as it was last gathered, and what drawing it cost.
  const RenderFrame& LastFrame() const { return frame_; }
  const RenderStats& LastStats() const { return device_.LastFrameStats(); }
  RenderDevice& Device() { return device_; }
  // The share of the screen's resolution the scene is drawn at, as phones offer for slow devices.
  void SetRenderScale(float scale) { frame_.renderScale = scale; }

  // Gathers the scene without drawing (what the render hook does).
  void Gather();
  // Adds what is drawn over the scene (what the hook after the GUI does before drawing).
  void GatherOverlays();

 private:
  template <typename Drawable>
  void GatherAll();
  void GatherUiModels(Object& object, std::size_t firstItem);

  RenderDevice& device_;
  RenderFrame frame_;  // kept between frames so its lists keep their capacity
  UIDrawList gui_;
};

}  // namespace engine
