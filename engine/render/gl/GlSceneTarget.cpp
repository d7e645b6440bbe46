/*
 * Bind prepares an offscreen buffer for the cameras, and ScaleUpInto later stretches its colour
 * into another framebuffer, leaving the two bound as read and draw targets.
 */
#include "engine/render/gl/GlSceneTarget.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 GlSceneTarget::ScaledSize(glm::ivec2 frame, float scale) {
  // Rounds to nearest: 1080 at 0.75 gives 810, while 1 at 0.25 rounds to 0 and is raised to 1.
  const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
  return {side(frame.x), side(frame.y)};
}

void GlSceneTarget::Bind(glm::ivec2 size) {
  if (buffer_.Id() == 0 || size != buffer_.Size()) buffer_.Allocate(size);
  glBindFramebuffer(GL_FRAMEBUFFER, buffer_.Id());
  glViewport(0, 0, size.x, size.y);
}

void GlSceneTarget::ScaleUpInto(unsigned int frameBuffer, glm::ivec2 frame) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
  glBlitFramebuffer(0, 0, buffer_.Size().x, buffer_.Size().y, 0, 0, frame.x, frame.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace engine
