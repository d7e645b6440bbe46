#pragma once
#include <glm/vec3.hpp>
#include <variant>

namespace engine {

// Shapes as authored on an unscaled object; the world scale is applied separately.
struct BoxShape {
  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
};

struct SphereShape {
  float radius = 0.5f;
  glm::vec3 center{0.0f};
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// Height is end to end, caps included; a height below twice the radius is a sphere.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleDirection direction = CapsuleDirection::Y;
  glm::vec3 center{0.0f};
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape>;

}  // namespace engine
