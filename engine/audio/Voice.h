#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class VoiceState { Stopped, Playing, Paused };

// What one playback channel is set to, kept by the engine in every output mode. Without a mixer
// it is also the clock: Advance moves the play position with game time, so state and time answer
// the same as they would with sound.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  VoiceState state = VoiceState::Stopped;
  // Seconds into the clip; while stopped, where the next Play starts.
  float time = 0.0f;
  bool inUse = false;

  void Advance(float deltaSeconds);
};

}  // namespace engine
