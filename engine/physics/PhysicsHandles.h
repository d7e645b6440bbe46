#pragma once
#include <cstdint>

namespace engine {

// What the component layer stores with each collider and body so that contacts and queries map
// back to its own components and objects.
using PhysicsUserId = std::uint64_t;

// Opaque handles into a PhysicsWorld. Values are never reused, so a stale handle is detected
// instead of silently naming a newer collider. Zero is "none".
struct ColliderHandle {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const ColliderHandle&) const = default;
};

struct BodyHandle {
  std::uint32_t value = 0;
  explicit operator bool() const { return value != 0; }
  auto operator<=>(const BodyHandle&) const = default;
};

}  // namespace engine
