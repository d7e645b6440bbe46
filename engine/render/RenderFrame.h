#pragma once
#include <optional>
#include <vector>

#include "engine/core/DebugLines.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/UIModelDraw.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

struct ParticleDraw {
  const ParticleEmitter* emitter = nullptr;  // must outlive the Render call
  int layer = 0;
};

// Everything one frame draws, in this order: the cameras (ascending depth) with the scene's
// items and particles; the UI draw list with the UI models between its quads; the immediate-mode
// GUI's quads; the debug lines, seen by linesCamera, over everything. The render system gathers
// it each frame; the pointed-to lists must outlive the Render call.
struct RenderFrame {
  int width = 0;
  int height = 0;
  // The cameras draw at this share of the frame's resolution (0 to 1), scaled up to the frame;
  // the UI, the GUI and the debug lines always draw at the frame's own.
  float renderScale = 1.0f;
  std::vector<CameraView> cameras;
  SceneLighting lighting;
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
  const UIDrawList* ui = nullptr;
  std::vector<UIModelDraw> uiModels;
  const UIDrawList* gui = nullptr;
  const std::vector<DebugLine>* lines = nullptr;
  std::optional<CameraView> linesCamera;
};

}  // namespace engine
