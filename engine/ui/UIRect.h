#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: the lower-left corner and the size.
struct UIRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend bool operator==(const UIRect&, const UIRect&) = default;

  float Right() const { return x + width; }
  float Top() const { return y + height; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
  }
  // The overlap; empty (zero size) when there is none.
  UIRect Intersect(const UIRect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(Right(), other.Right());
    const float top = std::min(Top(), other.Top());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
};

}  // namespace engine
