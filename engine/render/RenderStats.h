#pragma once

namespace engine {

// What the last frame cost the backend.
struct RenderStats {
  int drawCalls = 0;
  int uiDrawCalls = 0;  // the part of drawCalls that drew the UI
  int triangles = 0;
  int objects = 0;  // meshes and particles drawn, counted once per camera that saw them
};

}  // namespace engine
