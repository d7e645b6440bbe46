#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

// The one directional light of a scene, the ambient term and the fog colour.
struct SceneLighting {
  glm::vec3 lightDirection = glm::normalize(glm::vec3(-0.3f, -1.0f, -0.45f));  // the way the light travels
  Color lightColor = Color::White();
  float lightIntensity = 1.0f;
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  Color fogColor{0.80f, 0.90f, 1.0f, 1.0f};
};

}  // namespace engine
