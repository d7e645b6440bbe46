/*
 * Draws shapes into an RGBA byte buffer. Each shape method gives Fill a signed distance (negative
 * inside) and a colour for a point; Fill walks the pixels near the shape, turns distance into
 * coverage and hands the result to Blend, which composites it. SetOrigin moves and clips the
 * shapes that follow, and stays in force until its next call. Blit bypasses all of this and copies
 * pixels directly.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

// Turns distance from the edge into opacity over a one-pixel band: -0.5 or less gives 1, 0 gives
// 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundRectDistance(glm::vec2 p, glm::vec2 low, glm::vec2 high, float radius) {
  const glm::vec2 centre = (low + high) * 0.5f;
  const glm::vec2 half = (high - low) * 0.5f - glm::vec2(radius);
  // q is measured from the rectangle shrunk by radius. Outside it, the length of the positive
  // parts rounds the corners; inside, the larger, negative component gives the depth.
  const glm::vec2 q = glm::abs(p - centre) - half;
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // t is clamped to the segment, which gives lines their round ends. The 1e-6 floor avoids
  // dividing by zero when a equals b, which then acts as a single point.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height * 4), 0), clip_(width, height) {}

void Raster::SetOrigin(glm::ivec2 origin, glm::ivec2 size) {
  origin_ = origin;
  clip_ = size;
}

void Raster::Blend(int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= clip_.x || y >= clip_.y || color.a <= 0.0f) return;
  const int px = origin_.x + x;
  const int py = origin_.y + y;
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
  std::uint8_t* pixel = &pixels_[static_cast<std::size_t>((py * width_ + px) * 4)];
  const glm::vec4 under = glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
  // Pixels hold straight alpha, so the mix is divided by the new alpha: half-opaque white over an
  // empty pixel stays white at alpha 0.5 instead of turning grey.
  const float alpha = color.a + under.a * (1.0f - color.a);
  const glm::vec3 rgb = alpha > 0.0f
      ? (glm::vec3(color) * color.a + glm::vec3(under) * under.a * (1.0f - color.a)) / alpha : glm::vec3(0.0f);
  const glm::vec4 out(rgb, alpha);
  for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(out[c], 0.0f, 1.0f) * 255.0f));
}

template <typename Distance, typename Shade>
void Raster::Fill(glm::vec2 low, glm::vec2 high, Distance distance, Shade shade) {
  // The extra pixel on each side leaves room for the soft edge, and the limits keep the loop
  // inside the clip region.
  const int x0 = std::max(0, static_cast<int>(std::floor(low.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(low.y)) - 1);
  const int x1 = std::min(clip_.x, static_cast<int>(std::ceil(high.x)) + 1);
  const int y1 = std::min(clip_.y, static_cast<int>(std::ceil(high.y)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      glm::vec4 color = shade(p);
      color.a *= Coverage(distance(p));
      Blend(x, y, color);
    }
  }
}

void Raster::RoundRect(glm::vec2 low, glm::vec2 high, float radius, glm::vec4 color) {
  Fill(low, high, [&](glm::vec2 p) { return RoundRectDistance(p, low, high, radius); },
       [&](glm::vec2) { return color; });
}

void Raster::GradientRoundRect(glm::vec2 low, glm::vec2 high, float radius, glm::vec4 top, glm::vec4 bottom) {
  Fill(low, high, [&](glm::vec2 p) { return RoundRectDistance(p, low, high, radius); },
       [&](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - low.y) / (high.y - low.y), 0.0f, 1.0f)); });
}

void Raster::Circle(glm::vec2 centre, float radius, glm::vec4 color) {
  Fill(centre - radius, centre + radius, [&](glm::vec2 p) { return glm::length(p - centre) - radius; },
       [&](glm::vec2) { return color; });
}

// radius is the middle of the band: radius 20 with thickness 4 covers 18 to 22.
void Raster::Ring(glm::vec2 centre, float radius, float thickness, glm::vec4 color) {
  Fill(centre - radius - thickness, centre + radius + thickness,
       [&](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; },
       [&](glm::vec2) { return color; });
}

void Raster::Line(glm::vec2 from, glm::vec2 to, float thickness, glm::vec4 color) {
  Fill(glm::min(from, to) - thickness, glm::max(from, to) + thickness,
       [&](glm::vec2 p) { return SegmentDistance(p, from, to) - thickness * 0.5f; }, [&](glm::vec2) { return color; });
}

void Raster::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
  // Lets the three side tests below work for corners given in either order.
  const float winding = Cross(b - a, c - a) < 0.0f ? -1.0f : 1.0f;
  Fill(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)),
       [&](glm::vec2 p) {
         const bool inside = winding * Cross(b - a, p - a) >= 0 && winding * Cross(c - b, p - b) >= 0 &&
                             winding * Cross(a - c, p - c) >= 0;
         const float edge = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
         return inside ? -edge : edge;
       },
       [&](glm::vec2) { return color; });
}

// Replaces the target bytes, alpha included, and takes no notice of origin or clip. The source
// must fit wholly inside this image at that position.
void Raster::Blit(const Raster& source, glm::ivec2 at) {
  for (int y = 0; y < source.height_; ++y) {
    for (int x = 0; x < source.width_; ++x) {
      const std::size_t from = static_cast<std::size_t>((y * source.width_ + x) * 4);
      const std::size_t to = static_cast<std::size_t>(((at.y + y) * width_ + at.x + x) * 4);
      std::copy_n(&source.pixels_[from], 4, &pixels_[to]);
    }
  }
}

}  // namespace atlas
