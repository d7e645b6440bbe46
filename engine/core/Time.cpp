/*
 * Gives access to one shared set of clock values, created on first use. Most functions only read
 * or store a field; the exceptions are DeltaTime, which depends on the phase, and the two setters
 * that refuse bad values and keep the old one. Times are held as doubles and narrowed to float on
 * reading, except by the Exact versions.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

namespace engine {

Time::State& Time::Current() {
  static State state;
  return state;
}

// Inside a fixed step this is the unscaled step length, so the same movement code works in both
// phases.
float Time::DeltaTime() { return Current().inFixedStep ? Current().fixedDeltaTime : Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
float Time::TimeScale() { return Current().timeScale; }

void Time::SetTimeScale(float scale) {
  // Zero passes, since it is how game time is paused.
  if (scale < 0.0f) {
    Log::Error("Time: the time scale cannot be negative ({})", scale);
    return;
  }
  Current().timeScale = scale;
}

float Time::FixedDeltaTime() { return Current().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
  // Unlike the time scale, zero is refused here too.
  if (seconds <= 0.0f) {
    Log::Error("Time: the fixed step must be positive ({})", seconds);
    return;
  }
  Current().fixedDeltaTime = seconds;
}

// Float precision fades as time grows: after four hours (14400 s) neighbouring values are about
// 0.001 s apart, so deadlines should use GameTimeExact.
float Time::GameTime() { return static_cast<float>(Current().gameTime); }
double Time::GameTimeExact() { return Current().gameTime; }
float Time::UnscaledTime() { return static_cast<float>(Current().unscaledTime); }
double Time::UnscaledTimeExact() { return Current().unscaledTime; }
float Time::FixedTime() { return static_cast<float>(Current().fixedTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(Current().realtimeSinceStartup); }
std::int64_t Time::FrameCount() { return Current().frameCount; }
std::int64_t Time::FixedStepCount() { return Current().fixedStepCount; }
bool Time::InFixedStep() { return Current().inFixedStep; }
int Time::TargetFrameRate() { return Current().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

}  // namespace engine
