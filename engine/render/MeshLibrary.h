#pragma once
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// Meshes by name: the primitives ("Box", "Sphere", "Cylinder", "Capsule", "Quad", "Cone", "Torus",
// "RoundedBox") and any the game registers. A name that is not there is logged once and answered
// with the missing-mesh box, which every backend draws in plain magenta so the gap is visible.
class MeshLibrary {
 public:
  static MeshPtr Find(const std::string& name);
  static void Register(const std::string& name, MeshPtr mesh);
  static MeshPtr Missing();
  static bool IsMissing(const Mesh& mesh);
};

}  // namespace engine
