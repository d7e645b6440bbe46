#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/UIRect.h"

// Contrast as the accessibility guidelines define it, read from the pixels of a screenshot inside
// a widget's screen rectangle (origin bottom left, as `ui tree` gives it).
namespace picture {

inline float Linear(float channel) {
  return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

inline float Luminance(const engine::Color& c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

inline float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The pixels of a rectangle, rows from the top of the rectangle.
class Region {
 public:
  Region(const engine::Image& image, const engine::UIRect& rect) : image_(image) {
    left_ = std::clamp(static_cast<int>(std::round(rect.x)), 0, image.width);
    right_ = std::clamp(static_cast<int>(std::round(rect.Right())), 0, image.width);
    top_ = std::clamp(image.height - static_cast<int>(std::round(rect.Top())), 0, image.height);
    bottom_ = std::clamp(image.height - static_cast<int>(std::round(rect.y)), 0, image.height);
  }

  bool Empty() const { return right_ <= left_ || bottom_ <= top_; }
  engine::Color At(int x, int y) const { return image_.At(left_ + x, top_ + y); }
  int Width() const { return right_ - left_; }
  int Height() const { return bottom_ - top_; }

  // What lies behind the text: the median luminance of the top and bottom rows, which a line of
  // text leaves empty (its line height holds the ascent and descent).
  float BackgroundLuminance() const {
    std::vector<float> edge;
    for (int x = 0; x < Width(); ++x) {
      edge.push_back(Luminance(At(x, 0)));
      edge.push_back(Luminance(At(x, Height() - 1)));
    }
    std::nth_element(edge.begin(), edge.begin() + static_cast<long>(edge.size() / 2), edge.end());
    return edge[edge.size() / 2];
  }

  // The share of the pixels between two columns (0..1 of the width) that stand out from the
  // background by at least this contrast: the ink of a readable text.
  float InkShare(float minimumContrast, float from = 0.0f, float to = 1.0f) const {
    const float background = BackgroundLuminance();
    const int first = static_cast<int>(from * static_cast<float>(Width()));
    const int last = static_cast<int>(to * static_cast<float>(Width()));
    int ink = 0;
    for (int y = 0; y < Height(); ++y) {
      for (int x = first; x < last; ++x) ink += Contrast(Luminance(At(x, y)), background) >= minimumContrast ? 1 : 0;
    }
    return static_cast<float>(ink) / static_cast<float>(std::max(1, (last - first) * Height()));
  }

  // The brightest luminance among the pixels, the ink of a light text.
  float BrightestLuminance() const {
    float brightest = 0.0f;
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) brightest = std::max(brightest, Luminance(At(x, y)));
    }
    return brightest;
  }

 private:
  const engine::Image& image_;
  int left_ = 0;
  int right_ = 0;
  int top_ = 0;
  int bottom_ = 0;
};

}  // namespace picture
