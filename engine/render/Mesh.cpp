/*
 * Builds and measures mesh geometry, and gives each constructed mesh, copies included, the next
 * number from one atomic counter. Ids start at 1 and stay distinct even when meshes are made on
 * several threads.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {
std::atomic<std::uint64_t> lastId{0};
}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(++lastId) {}

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      id_(++lastId) {}

std::uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

float Mesh::BoundingRadius() const {
  float squared = 0.0f;
  for (const glm::vec3& position : positions) squared = std::max(squared, glm::dot(position, position));
  return std::sqrt(squared);
}

// Compares the second and third corner's normal with the first. Scaling the limit by both lengths
// spares normalising them; 0.9999 allows about 0.8 degrees of difference. A mesh with no complete
// triangle counts as flat.
bool Mesh::HasFlatFaces() const {
  const auto normalAt = [&](std::uint32_t index) {
    // A vertex without a normal is taken to point straight up.
    return index < normals.size() ? normals[index] : glm::vec3(0.0f, 1.0f, 0.0f);
  };
  constexpr float kSameDirection = 0.9999f;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const glm::vec3 first = normalAt(indices[i]);
    for (std::size_t corner = 1; corner < 3; ++corner) {
      const glm::vec3 other = normalAt(indices[i + corner]);
      if (glm::dot(first, other) < kSameDirection * glm::length(first) * glm::length(other)) return false;
    }
  }
  return true;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

}  // namespace engine
