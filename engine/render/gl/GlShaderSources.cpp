#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl_shaders {

namespace {

// The mesh inputs and the world-space normal, shared by the mesh vertex shaders.
const char* const kMeshInputs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
// The instance's material colour, and its glossiness and metallic.
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec2 aSurface;
uniform mat4 uViewProjection;
// World matrices are rotation times scale, so dividing by the squared scale of each axis gives
// the inverse transpose without inverting per vertex.
vec3 WorldNormal() {
  mat3 linear = mat3(aWorld);
  vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  return linear * (aNormal / max(squaredScale, vec3(1e-8)));
}
)";

}  // namespace

const std::string kMeshVertex = std::string(kMeshInputs) + R"(
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vTint;
flat out vec2 vSurface;
void main() {
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = WorldNormal();
  vUv = aUv;
  vColor = aColor;
  vTint = aTint;
  vSurface = aSurface;
  gl_Position = uViewProjection * world;
}
)";

namespace {

// The light and fog of the lit surfaces, one formula for the per-pixel and the per-corner
// shaders so the two pictures match.
const char* const kShading = R"(
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform int uFogOn;
uniform float uFogMinHeight;
uniform float uFogFade;
vec3 Shade(vec3 albedo, vec3 normal, vec3 worldPosition, vec2 surface) {
  float glossiness = surface.x;
  float metallic = surface.y;
  float diffuse = max(dot(normal, uToLight), 0.0);
  vec3 halfway = normalize(uToLight + normalize(uCameraPosition - worldPosition));
  float shininess = mix(4.0, 256.0, glossiness);
  float highlight = pow(max(dot(normal, halfway), 0.0), shininess) * glossiness * diffuse;
  vec3 specularColor = mix(vec3(0.6), albedo, metallic);
  vec3 base = albedo * (1.0 - 0.5 * metallic);
  return base * (uAmbient + uLight * diffuse) + specularColor * uLight * highlight;
}
// Unclamped, the fog amount is linear in the height, so it interpolates exactly between corners.
float FogAmount(float height) { return uFogOn == 1 ? (uFogMinHeight - height) / max(uFogFade, 0.001) : 0.0; }
)";

}  // namespace

// The lit shading worked out at the corners. Meant for meshes whose faces are flat and
// untextured, where the light is the same all over a face, so the picture is the same.
const std::string kVertexLitVertex = std::string(kMeshInputs) + kShading + R"(
out vec4 vColor;
out float vFog;
void main() {
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vec4 albedo = aTint * aColor;
  vColor = vec4(Shade(albedo.rgb, normalize(WorldNormal()), world.xyz, aSurface), albedo.a);
  vFog = FogAmount(world.y);
  gl_Position = uViewProjection * world;
}
)";

const char* const kVertexLitFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a); }
)";

const std::string kLitFragment = std::string(R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
flat in vec2 vSurface;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
)") + kShading + R"(
void main() {
  vec4 albedo = vTint * vColor * texture(uTexture, vUv);
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 color = Shade(albedo.rgb, normal, vWorldPosition, vSurface);
  color = mix(color, uFogColor, clamp(FogAmount(vWorldPosition.y), 0.0, 1.0));
  fragColor = vec4(color, albedo.a);
}
)";

const char* const kUnlitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vTint;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vTint * vColor * texture(uTexture, vUv);
  if (color.a < 0.01) discard;
  fragColor = color;
}
)";

// One triangle that covers the screen, from the vertex index alone, on the far plane: drawn after
// the opaque pass, it fills only what nothing nearer covered.
const char* const kSkyVertex = R"(#version 300 es
out float vHeight;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vHeight = corner.y * 0.5 + 0.5;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in float vHeight;
uniform vec4 uSkyBottom;
uniform vec4 uSkyTop;
out vec4 fragColor;
void main() { fragColor = mix(uSkyBottom, uSkyTop, clamp(vHeight, 0.0, 1.0)); }
)";

const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aCentreSize;
layout(location = 5) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec3 world = aCentreSize.xyz + (uCameraRight * aPosition.x + uCameraUp * aPosition.y) * aCentreSize.w;
  vCorner = aPosition.xy;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float alpha = vColor.a * (1.0 - smoothstep(0.35, 0.5, length(vCorner)));
  if (alpha < 0.01) discard;
  fragColor = vec4(vColor.rgb, alpha);
}
)";

// Quads in screen pixels, origin bottom left.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// UI textures hold premultiplied alpha; the tint is premultiplied here, and blending adds the
// result over what lies below (one, one minus source alpha).
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a); }
)";

const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace engine::gl_shaders
