#include "engine/render/gl/GlSceneTarget.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cmath>

namespace engine {

GlSceneTarget::~GlSceneTarget() { Release(); }

void GlSceneTarget::Release() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

glm::ivec2 GlSceneTarget::ScaledSize(glm::ivec2 frame, float scale) {
  const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
  return {side(frame.x), side(frame.y)};
}

void GlSceneTarget::Bind(glm::ivec2 size) {
  if (framebuffer_ == 0 || size != size_) {
    Release();
    size_ = size;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void GlSceneTarget::ScaleUpInto(unsigned int frameBuffer, glm::ivec2 frame) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, frame.x, frame.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace engine
