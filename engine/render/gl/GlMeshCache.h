#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

struct GlMesh {
  unsigned int vertexArray = 0;
  unsigned int vertexBuffer = 0;
  unsigned int indexBuffer = 0;
  int indexCount = 0;
  float boundingRadius = 0.0f;
  bool flatFaces = false;
};

// Meshes uploaded once, by id, and released when the last holder of the mesh lets it go.
class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlMesh& Get(const MeshPtr& mesh);
  void ReleaseUnused();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> source;
    GlMesh gl;
  };
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
