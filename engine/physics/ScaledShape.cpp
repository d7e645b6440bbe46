/*
 * Turns an authored shape and an object scale into final dimensions, with one Scale overload for
 * each shape type, picked by std::visit. Centres keep the sign of the scale, so a mirrored object
 * mirrors its offset, while sizes use the magnitude.
 */
#include "engine/physics/ScaledShape.h"

#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Bullet misbehaves on degenerate shapes; a collider scaled to nothing keeps this much.
constexpr float kMinimumSize = 1e-4f;

float Sized(float value) { return std::max(value, kMinimumSize); }

void RequireNonNegative(float value, const char* what) {
  if (value < 0.0f) throw std::invalid_argument(std::string("collider ") + what + " must not be negative");
}

ScaledShape Scale(const BoxShape& box, const glm::vec3& scale) {
  RequireNonNegative(std::min({box.size.x, box.size.y, box.size.z}), "box size");
  ScaledShape out;
  out.kind = ScaledShape::Kind::Box;
  out.center = box.center * scale;
  // A size of 2 at scale -3 gives a half extent of 3; a flattened axis stays at the minimum.
  out.halfExtents = glm::max(box.size * glm::abs(scale) * 0.5f, glm::vec3(kMinimumSize));
  return out;
}

ScaledShape Scale(const SphereShape& sphere, const glm::vec3& scale) {
  RequireNonNegative(sphere.radius, "sphere radius");
  const glm::vec3 magnitude = glm::abs(scale);
  ScaledShape out;
  out.kind = ScaledShape::Kind::Sphere;
  out.center = sphere.center * scale;
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, -3) becomes
  // 1.5.
  out.radius = Sized(sphere.radius * std::max({magnitude.x, magnitude.y, magnitude.z}));
  return out;
}

ScaledShape Scale(const CapsuleShape& capsule, const glm::vec3& scale) {
  RequireNonNegative(capsule.radius, "capsule radius");
  RequireNonNegative(capsule.height, "capsule height");
  const glm::vec3 magnitude = glm::abs(scale);
  const int axis = static_cast<int>(capsule.direction);
  // The two axes across the capsule; for y (1) the indices are 2 and 0.
  const float across = std::max(magnitude[(axis + 1) % 3], magnitude[(axis + 2) % 3]);
  ScaledShape out;
  out.kind = ScaledShape::Kind::Capsule;
  out.axis = axis;
  out.center = capsule.center * scale;
  out.radius = Sized(capsule.radius * across);
  // Height includes both caps: height 4 and radius 1 leave a half segment of 1. A height below the
  // diameter leaves 0, a plain sphere.
  out.halfSegment = std::max(capsule.height * magnitude[axis] * 0.5f - out.radius, 0.0f);
  return out;
}

}  // namespace

ScaledShape ScaledShape::From(const ColliderShape& shape, const glm::vec3& scale) {
  return std::visit([&scale](const auto& authored) { return Scale(authored, scale); }, shape);
}

}  // namespace engine
