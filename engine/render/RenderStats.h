#pragma once

namespace engine {

// What the last frame cost the backend.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int objects = 0;  // meshes and particles drawn, counted once per camera that saw them
};

}  // namespace engine
