#pragma once
#include "engine/audio/AudioClipCache.h"

namespace engine {

// Makes clips loadable through Resources by their path without extension:
// Resources::Load<AudioClip>("Audio/SE/gem"), Resources::LoadAll<AudioClip>("Audio/SE"). Clips
// are decoded once per process, however often Resources forgets its own cache.
class AudioResources {
 public:
  static AudioClipCache& Cache();
};

}  // namespace engine
