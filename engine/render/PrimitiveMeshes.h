#pragma once
#include "engine/render/Mesh.h"

namespace engine {

// The procedural shapes the art is made of, each built once per process and shared. Sizes follow
// the usual unit primitives: the box, quad and rounded box span 1, the sphere has diameter 1, the
// cylinder and capsule are 2 tall with radius 0.5, the cone is 1 tall with radius 0.5, the torus
// has ring radius 0.5 and tube radius 0.15. The quad faces +z.
class PrimitiveMeshes {
 public:
  static MeshPtr Box();
  static MeshPtr Sphere();
  static MeshPtr Cylinder();
  static MeshPtr Capsule();
  static MeshPtr Quad();
  static MeshPtr Cone();
  static MeshPtr Torus();
  static MeshPtr RoundedBox();
};

}  // namespace engine
