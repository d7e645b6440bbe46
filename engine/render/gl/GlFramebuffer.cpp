/*
 * Creates and deletes the three GL objects as one unit, with a nonzero framebuffer id marking that
 * all of them are held. Every call that touches them needs the owning GL context current, the
 * destructor's included.
 */
#include "engine/render/gl/GlFramebuffer.h"

#include "engine/render/gl/GlApi.h"

namespace engine {

void GlFramebuffer::Allocate(glm::ivec2 size) {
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

void GlFramebuffer::Release() {
  if (framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  // Zeroed ids make a second Release, or the destructor after one, do nothing. size_ keeps its
  // last value.
  framebuffer_ = color_ = depth_ = 0;
}

}  // namespace engine
