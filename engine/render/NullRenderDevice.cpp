/*
 * Provides a device that accepts frames without drawing them: its statistics never change and
 * reading back the last frame gives an empty image.
 */
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

class NullRenderDevice final : public RenderDevice {
 public:
  void Render(const RenderFrame&) override {}
  const RenderStats& LastFrameStats() const override { return stats_; }
  Image ReadLastFrame() override { return {}; }
  void Finish() override {}

 private:
  RenderStats stats_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullRenderDevice() { return std::make_unique<NullRenderDevice>(); }

}  // namespace engine
