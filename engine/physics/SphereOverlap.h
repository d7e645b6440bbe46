#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsPose.h"
#include "engine/physics/ScaledShape.h"

namespace engine {

// Exact test of a query sphere against a shape placed by its collider frame; touching counts.
bool SphereOverlaps(const ScaledShape& shape, const PhysicsPose& frame, const glm::vec3& center, float radius);

}  // namespace engine
