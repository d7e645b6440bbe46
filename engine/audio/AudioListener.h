#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Where the game hears from. Sounds are not placed in space, so one listener is all a scene
// needs; the master volume belongs to it.
class AudioListener : public Component {
 public:
  // The level every sound is mixed at, 0 or more (1 by default).
  static float Volume();
  static void SetVolume(float volume);
};

}  // namespace engine
