/*
 * Measures each built-in mesh against its expected half size, checks that its triangles face the
 * way its normals point, and looks it up by name in the mesh library. Meshes are compared by
 * pointer, so an equal copy would not pass as the shared one.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMeshes.h"

namespace {

using engine::MeshPtr;
using engine::PrimitiveMeshes;

struct Shape {
  const char* name;
  MeshPtr mesh;
  // Largest distance from the origin along each axis. The torus fits a ring of radius 0.5 with a
  // tube of 0.15: 0.5 + 0.15 = 0.65 across and 0.15 in height.
  glm::vec3 halfExtent;
};

TEST(PrimitiveMeshesTest, ShapesHaveTheirUnitSizesAndFaceOutwards) {
  const Shape shapes[] = {
      {"Box", PrimitiveMeshes::Box(), {0.5f, 0.5f, 0.5f}},
      {"Sphere", PrimitiveMeshes::Sphere(), {0.5f, 0.5f, 0.5f}},
      {"Cylinder", PrimitiveMeshes::Cylinder(), {0.5f, 1.0f, 0.5f}},
      {"Capsule", PrimitiveMeshes::Capsule(), {0.5f, 1.0f, 0.5f}},
      {"Quad", PrimitiveMeshes::Quad(), {0.5f, 0.5f, 0.0f}},
      {"Cone", PrimitiveMeshes::Cone(), {0.5f, 0.5f, 0.5f}},
      {"Torus", PrimitiveMeshes::Torus(), {0.65f, 0.15f, 0.65f}},
      {"RoundedBox", PrimitiveMeshes::RoundedBox(), {0.5f, 0.5f, 0.5f}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const engine::Mesh& mesh = *shape.mesh;
    // Starts below any absolute value, so the first vertex replaces it.
    glm::vec3 high(-1e9f);
    for (const glm::vec3& position : mesh.positions) high = glm::max(high, glm::abs(position));
    EXPECT_LT(glm::length(high - shape.halfExtent), 1e-3f);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    // Counter-clockwise seen from outside: each triangle's winding agrees with its vertex normals.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const glm::vec3 a = mesh.positions[mesh.indices[i]];
      const glm::vec3 cross = glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
      // A triangle without area has a zero cross product and passes; the small negative margin
      // absorbs rounding.
      EXPECT_GE(glm::dot(cross, mesh.normals[mesh.indices[i]]), -1e-6f) << "triangle " << i / 3;
    }
    EXPECT_EQ(engine::MeshLibrary::Find(shape.name), shape.mesh) << "shared by name";
  }
  EXPECT_EQ(PrimitiveMeshes::Box(), PrimitiveMeshes::Box()) << "built once";
  EXPECT_NE(engine::MeshLibrary::Missing()->Id(), PrimitiveMeshes::Box()->Id());
}

}  // namespace
