#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Triangle mesh data on the CPU. A backend uploads it once, keyed by Id(); a mesh is immutable
// once shared, so a changed shape is a new mesh with a new id.
class Mesh {
 public:
  explicit Mesh(std::string name);
  // A copy is a new mesh to the backends, with an id of its own.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;  // optional; empty means white
  std::vector<std::uint32_t> indices;

  std::uint64_t Id() const { return id_; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  // The radius around the local origin that holds every vertex.
  float BoundingRadius() const;
  // True when the corners of every triangle share one normal (a box, not a sphere), so the light
  // is the same all over each face.
  bool HasFlatFaces() const;
  // Adds a vertex and returns its index.
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

 private:
  std::uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
