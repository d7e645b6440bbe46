#pragma once
#include <string>

namespace engine::gl_shaders {

// Vertex attribute slots shared by the shaders and the mesh uploads.
enum Attribute : unsigned int {
  kPosition = 0,
  kNormal = 1,
  kUv = 2,
  kColor = 3,
  kInstance = 4,  // a mat4 (slots 4 to 7) for meshes; centre-and-size then colour for particles
  kTint = 8,      // a mesh instance's material colour
  kSurface = 9,   // a mesh instance's glossiness and metallic
};

extern const std::string kMeshVertex;
extern const std::string kVertexLitVertex;
extern const char* const kVertexLitFragment;
extern const std::string kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

}  // namespace engine::gl_shaders
