#pragma once
#include <cstdint>

#include "engine/core/Time.h"

namespace engine {

// The values behind Time; only the frame loop writes them.
struct Time::State {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtimeSinceStartup = 0.0;
  double fixedAccumulator = 0.0;
  std::int64_t frameCount = 0;
  std::int64_t fixedStepCount = 0;
  bool inFixedStep = false;
  // -1: as fast as the platform allows.
  int targetFrameRate = -1;
};

}  // namespace engine
