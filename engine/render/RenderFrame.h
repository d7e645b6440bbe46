#pragma once
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneLighting.h"

namespace engine {

struct ParticleDraw {
  const ParticleEmitter* emitter = nullptr;  // must outlive the Render call
  int layer = 0;
};

// Everything one frame draws: the render hook gathers it from the scene each frame.
struct RenderFrame {
  int width = 0;
  int height = 0;
  std::vector<CameraView> cameras;
  SceneLighting lighting;
  std::vector<DrawItem> items;
  std::vector<ParticleDraw> particles;
};

}  // namespace engine
