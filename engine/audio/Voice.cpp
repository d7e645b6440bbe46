/*
 * Moves a playing voice along its clip and wraps or stops it at the end.
 */
#include "engine/audio/Voice.h"

#include <cmath>

namespace engine {

void Voice::Advance(float deltaSeconds) {
  if (state != VoiceState::Playing || !clip) return;
  const float length = clip->Length();
  time += deltaSeconds * pitch;
  if (time < length) return;
  if (loop && length > 0.0f) {
    // Keeps the overshoot: 2.3 s into a 2 s loop carries on at 0.3 s.
    time = std::fmod(time, length);
  } else {
    state = VoiceState::Stopped;
    time = 0.0f;
  }
}

}  // namespace engine
