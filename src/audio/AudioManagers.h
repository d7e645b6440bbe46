#pragma once
#include "engine/scene/Object.h"

namespace game {

// The application manager's "AudioManager" child carries the music and effect managers.
class AudioManagers {
 public:
  // Adds a BGMManager and an SEManager; each initialises as it is added, loading its clips and
  // making its channels.
  static void AddTo(engine::Object& audioManagerChild);
};

}  // namespace game
