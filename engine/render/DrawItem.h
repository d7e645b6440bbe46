#pragma once
#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// One mesh drawn once. Items with the same mesh and material are drawn together, instanced.
struct DrawItem {
  MeshPtr mesh;
  const Material* material = nullptr;  // must outlive the Render call that draws it
  glm::mat4 world{1.0f};
  int layer = 0;
};

}  // namespace engine
