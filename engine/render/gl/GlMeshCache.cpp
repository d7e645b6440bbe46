/*
 * Converts a mesh's separate attribute lists into one interleaved vertex buffer plus an index
 * buffer, and keeps the result under the mesh's id. Get uploads on a miss, and ReleaseUnused later
 * drops the entries whose mesh has died. Entries hold weak pointers, so the cache never keeps a
 * mesh alive.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/gl/GlApi.h"

#include <vector>

#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  glm::vec4 color;
};

// The positions decide the vertex count. Shorter or empty lists are filled with an upward normal,
// zero uv and white, so every vertex has all four attributes.
std::vector<Vertex> Interleave(const Mesh& mesh) {
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position = mesh.positions[i];
    vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    vertices[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
  }
  return vertices;
}

// Records into the bound vertex array and reads from the bound GL_ARRAY_BUFFER, so both must be
// bound first.
void Attribute(GLuint slot, int size, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

GlMesh Upload(const Mesh& mesh) {
  GlMesh gl;
  const std::vector<Vertex> vertices = Interleave(mesh);
  glGenVertexArrays(1, &gl.vertexArray);
  glBindVertexArray(gl.vertexArray);
  glGenBuffers(1, &gl.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  Attribute(gl_shaders::kPosition, 3, offsetof(Vertex, position));
  Attribute(gl_shaders::kNormal, 3, offsetof(Vertex, normal));
  Attribute(gl_shaders::kUv, 2, offsetof(Vertex, uv));
  Attribute(gl_shaders::kColor, 4, offsetof(Vertex, color));
  glGenBuffers(1, &gl.indexBuffer);
  // This binding is stored in the vertex array, so drawing needs only the array bound. Unbinding
  // the index buffer before the array would erase it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  gl.indexCount = static_cast<int>(mesh.indices.size());
  gl.boundingRadius = mesh.BoundingRadius();
  gl.flatFaces = mesh.HasFlatFaces();
  glBindVertexArray(0);
  return gl;
}

void Release(const GlMesh& gl) {
  glDeleteVertexArrays(1, &gl.vertexArray);
  glDeleteBuffers(1, &gl.vertexBuffer);
  glDeleteBuffers(1, &gl.indexBuffer);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [id, entry] : entries_) Release(entry.gl);
}

// The mesh must not be null. A hit returns the earlier upload without comparing contents, so
// changes made to a mesh under the same id do not reach the GPU.
const GlMesh& GlMeshCache::Get(const MeshPtr& mesh) {
  auto found = entries_.find(mesh->Id());
  if (found != entries_.end()) return found->second.gl;
  return entries_.emplace(mesh->Id(), Entry{mesh, Upload(*mesh)}).first->second.gl;
}

void GlMeshCache::ReleaseUnused() {
  std::erase_if(entries_, [](auto& pair) {
    if (!pair.second.source.expired()) return false;
    // The GL objects go before the entry is erased, since GlMesh holds plain ids and has no
    // destructor to free them.
    Release(pair.second.gl);
    return true;
  });
}

}  // namespace engine
