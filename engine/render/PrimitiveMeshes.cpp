/*
 * Builds unit-sized shapes by sampling a surface function over a grid of u and v, both running
 * from 0 to 1. A builder describes its shape in lambdas that return a position and a normal;
 * AddGrid turns those into vertices and triangles, and AddFacingTriangle takes the winding from
 * the normals. The public functions build a shape on first use and return that same mesh
 * afterwards.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <functional>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kTau = glm::two_pi<float>();
constexpr int kRoundSegments = 16;

struct SurfacePoint {
  glm::vec3 position;
  glm::vec3 normal;
};
using Surface = std::function<SurfacePoint(float u, float v)>;

// Triangles face the way their vertex normals point, whatever the parameterisation's handedness.
void AddFacingTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The cross product points to the side from which a, b, c runs counter-clockwise; if that
  // opposes the summed normals, b and c swap. A triangle without area gives 0 and keeps its order.
  const glm::vec3 cross =
      glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  const glm::vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  if (glm::dot(cross, normal) < 0.0f) {
    mesh.AddTriangle(a, c, b);
  } else {
    mesh.AddTriangle(a, b, c);
  }
}

// Appends (uSegments + 1) * (vSegments + 1) vertices, row by row, after those already in the mesh.
// A surface that closes on itself repeats its seam vertices, so u reaches 1 there instead of
// jumping back to 0. Normals may have any length but zero.
void AddGrid(Mesh& mesh, int uSegments, int vSegments, const Surface& surface) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int j = 0; j <= vSegments; ++j) {
    for (int i = 0; i <= uSegments; ++i) {
      const glm::vec2 uv{static_cast<float>(i) / uSegments, static_cast<float>(j) / vSegments};
      const SurfacePoint point = surface(uv.x, uv.y);
      mesh.AddVertex(point.position, glm::normalize(point.normal), uv);
    }
  }
  const auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (uSegments + 1) + i); };
  for (int j = 0; j < vSegments; ++j) {
    for (int i = 0; i < uSegments; ++i) {
      AddFacingTriangle(mesh, at(i, j), at(i + 1, j), at(i + 1, j + 1));
      AddFacingTriangle(mesh, at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
  }
}

// A point on a horizontal circle: u = 0 lies on +x and u = 0.25 on -z, counter-clockwise seen from
// above.
glm::vec3 Around(float u, float radius, float y) {
  return {radius * std::cos(u * kTau), y, -radius * std::sin(u * kTau)};
}

// The v = 0 row puts all its vertices at the centre, so one triangle of each cell has no area.
void AddDisc(Mesh& mesh, float y, float radius, float facing) {
  AddGrid(mesh, kRoundSegments, 1, [=](float u, float v) {
    return SurfacePoint{Around(u, radius * v, y), {0.0f, facing, 0.0f}};
  });
}

// A sphere of the given radius split at its equator and pulled apart by `stretch`, so the same
// surface makes the sphere and the capsule.
void AddStretchedSphere(Mesh& mesh, float radius, float stretch) {
  AddGrid(mesh, kRoundSegments, kRoundSegments, [=](float u, float v) {
    const float polar = v * glm::pi<float>();
    const glm::vec3 normal = Around(u, std::sin(polar), -std::cos(polar));
    // Rows climb from the bottom pole to the top. The equator row goes to one half only, so the
    // band of cells beside it stretches into the capsule's side. Radius 0.5 with stretch 0.5 puts
    // the poles at y = -1 and 1.
    const float offset = normal.y >= 0.0f ? stretch : -stretch;
    return SurfacePoint{normal * radius + glm::vec3(0.0f, offset, 0.0f), normal};
  });
}

MeshPtr BuildBox() {
  auto mesh = std::make_shared<Mesh>("Box");
  // Each face is a grid of its own, so no corner is shared and normals stay flat: 24 vertices in
  // all.
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0.0f);
      normal[axis] = side;
      const int uAxis = (axis + 1) % 3;
      const int vAxis = (axis + 2) % 3;
      AddGrid(*mesh, 1, 1, [=](float u, float v) {
        glm::vec3 position = normal * 0.5f;
        position[uAxis] = u - 0.5f;
        position[vAxis] = v - 0.5f;
        return SurfacePoint{position, normal};
      });
    }
  }
  return mesh;
}

MeshPtr BuildSphere() {
  auto mesh = std::make_shared<Mesh>("Sphere");
  AddStretchedSphere(*mesh, 0.5f, 0.0f);
  return mesh;
}

MeshPtr BuildCapsule() {
  auto mesh = std::make_shared<Mesh>("Capsule");
  AddStretchedSphere(*mesh, 0.5f, 0.5f);
  return mesh;
}

MeshPtr BuildCylinder() {
  auto mesh = std::make_shared<Mesh>("Cylinder");
  AddGrid(*mesh, kRoundSegments, 1, [](float u, float v) {
    return SurfacePoint{Around(u, 0.5f, 2.0f * v - 1.0f), Around(u, 1.0f, 0.0f)};
  });
  // The caps bring their own rim vertices, which keeps the edge sharp in shading.
  AddDisc(*mesh, 1.0f, 0.5f, 1.0f);
  AddDisc(*mesh, -1.0f, 0.5f, -1.0f);
  return mesh;
}

MeshPtr BuildCone() {
  auto mesh = std::make_shared<Mesh>("Cone");
  const float slope = 0.5f;  // radius over height
  AddGrid(*mesh, kRoundSegments, 1, [=](float u, float v) {
    // The side moves in by 0.5 while rising 1, so the normal (1, 0.5) is square to it: -0.5 + 0.5
    // = 0.
    return SurfacePoint{Around(u, 0.5f * (1.0f - v), v - 0.5f), Around(u, 1.0f, slope)};
  });
  AddDisc(*mesh, -0.5f, 0.5f, -1.0f);
  return mesh;
}

MeshPtr BuildTorus() {
  auto mesh = std::make_shared<Mesh>("Torus");
  const float ring = 0.5f;
  const float tube = 0.15f;
  AddGrid(*mesh, kRoundSegments * 2, kRoundSegments / 2, [=](float u, float v) {
    const glm::vec3 outward = Around(u, 1.0f, 0.0f);
    const float angle = v * kTau;
    // The tube's circle starts at the outer rim (0.65 from the axis) and passes over the top to
    // the inner rim (0.35) at v = 0.5.
    const glm::vec3 normal = outward * std::cos(angle) + glm::vec3(0.0f, std::sin(angle), 0.0f);
    return SurfacePoint{outward * ring + normal * tube, normal};
  });
  return mesh;
}

MeshPtr BuildRoundedBox() {
  auto mesh = std::make_shared<Mesh>("RoundedBox");
  const float radius = 0.12f;
  const float inner = 0.5f - radius;
  const int segments = 4;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      const int uAxis = (axis + 1) % 3;
      const int vAxis = (axis + 2) % 3;
      AddGrid(*mesh, segments, segments, [=](float u, float v) {
        glm::vec3 onCube(0.0f);
        onCube[axis] = side * 0.5f;
        onCube[uAxis] = u - 0.5f;
        onCube[vAxis] = v - 0.5f;
        // The surface lies 0.12 outside an inner cube of half size 0.38. The face point (0.5,
        // 0.25, 0) has its core at (0.38, 0.25, 0) and stays put, while the corner (0.5, 0.5, 0.5)
        // is drawn in to about 0.449 on each axis. Faces that meet agree on the normals along
        // their edge, so shading runs smoothly across.
        const glm::vec3 core = glm::clamp(onCube, glm::vec3(-inner), glm::vec3(inner));
        glm::vec3 normal = onCube - core;
        if (glm::length(normal) < 1e-6f) normal[axis] = side;
        normal = glm::normalize(normal);
        return SurfacePoint{core + normal * radius, normal};
      });
    }
  }
  return mesh;
}

MeshPtr BuildQuad() {
  auto mesh = std::make_shared<Mesh>("Quad");
  AddGrid(*mesh, 1, 1, [](float u, float v) {
    return SurfacePoint{{u - 0.5f, v - 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}};
  });
  return mesh;
}

}  // namespace

// Here and below, the static is initialised by the first call, once even if threads race for it.
MeshPtr PrimitiveMeshes::Box() {
  static const MeshPtr mesh = BuildBox();
  return mesh;
}
MeshPtr PrimitiveMeshes::Sphere() {
  static const MeshPtr mesh = BuildSphere();
  return mesh;
}
MeshPtr PrimitiveMeshes::Cylinder() {
  static const MeshPtr mesh = BuildCylinder();
  return mesh;
}
MeshPtr PrimitiveMeshes::Capsule() {
  static const MeshPtr mesh = BuildCapsule();
  return mesh;
}
MeshPtr PrimitiveMeshes::Quad() {
  static const MeshPtr mesh = BuildQuad();
  return mesh;
}
MeshPtr PrimitiveMeshes::Cone() {
  static const MeshPtr mesh = BuildCone();
  return mesh;
}
MeshPtr PrimitiveMeshes::Torus() {
  static const MeshPtr mesh = BuildTorus();
  return mesh;
}
MeshPtr PrimitiveMeshes::RoundedBox() {
  static const MeshPtr mesh = BuildRoundedBox();
  return mesh;
}

}  // namespace engine
