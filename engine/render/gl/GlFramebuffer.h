#pragma once
#include <glm/glm.hpp>

namespace engine {

// A framebuffer of our own: an RGBA8 colour and a 24-bit depth renderbuffer of one size. Its id
// is 0 until allocated and after release.
class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  ~GlFramebuffer() { Release(); }
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // Makes it anew at `size`, giving back what it held, and leaves it bound.
  void Allocate(glm::ivec2 size);
  void Release();
  unsigned int Id() const { return framebuffer_; }
  glm::ivec2 Size() const { return size_; }

 private:
  unsigned int framebuffer_ = 0;
  unsigned int color_ = 0;
  unsigned int depth_ = 0;
  glm::ivec2 size_{0, 0};
};

}  // namespace engine
