/*
 * Holds an RGBA colour as four floats, stored unclamped and compared exactly.
 */
#pragma once

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // Opaque by default, so Color{} equals Black(), not Clear().
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace engine
