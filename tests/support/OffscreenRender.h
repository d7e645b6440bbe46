#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"

namespace testing_support {

// One small offscreen window and GL device shared by the rendering tests of a process. Tests call
// GTEST_SKIP with Reason() when the machine cannot make an EGL context.
class OffscreenRender {
 public:
  static constexpr int kSize = 64;

  static bool Available();
  static const std::string& Reason();
  static engine::Window& Window();
  static engine::RenderDevice& Device();

  // A frame of kSize pixels square with one perspective camera at (0, 0, 5) looking at the origin.
  static engine::RenderFrame Frame();
  // Renders and reads back the centre pixel.
  static engine::Color CentreOf(const engine::RenderFrame& frame);
};

float Brightness(const engine::Color& color);
bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.04f);

}  // namespace testing_support
