#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace atlas {

// An RGBA image drawn with anti-aliased signed-distance shapes, composited "over".
class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // Shapes in pixel units inside the region (x, y from the top-left), colours 0..1.
  void RoundRect(glm::vec2 low, glm::vec2 high, float radius, glm::vec4 color);
  void Circle(glm::vec2 centre, float radius, glm::vec4 color);
  void Ring(glm::vec2 centre, float radius, float thickness, glm::vec4 color);
  void Line(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color);
  void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);
  // A vertical gradient inside a rounded rectangle.
  void GradientRoundRect(glm::vec2 low, glm::vec2 high, float radius, glm::vec4 top, glm::vec4 bottom);

  void SetOrigin(glm::ivec2 origin, glm::ivec2 size);
  void Blit(const Raster& source, glm::ivec2 at);

 private:
  template <typename Distance, typename Shade>
  void Fill(glm::vec2 low, glm::vec2 high, Distance distance, Shade shade);
  void Blend(int x, int y, glm::vec4 color);

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  glm::ivec2 origin_{0};
  glm::ivec2 clip_{0};
};

}  // namespace atlas
