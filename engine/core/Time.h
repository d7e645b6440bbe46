#pragma once
#include <cstdint>

namespace engine {

// The frame's clock values, as game code reads them. The frame loop sets them; game code sets
// only the time scale, the fixed step and the target frame rate.
class Time {
 public:
  // Scaled seconds of this frame (the fixed step while inside FixedUpdate).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeScale();
  // Negative scales are refused (logged); 0 stops game time, and with it scaled waits.
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  // Scaled seconds since start at the beginning of this frame.
  static float GameTime();
  static double GameTimeExact();
  static float UnscaledTime();
  static double UnscaledTimeExact();
  static float FixedTime();
  static float RealtimeSinceStartup();
  static std::int64_t FrameCount();
  static std::int64_t FixedStepCount();
  static bool InFixedStep();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class Application;
  struct State;
  static State& Current();
};

}  // namespace engine
