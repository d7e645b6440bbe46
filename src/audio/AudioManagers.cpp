#include "audio/AudioManagers.h"

#include "audio/BGMManager.h"
#include "audio/SEManager.h"

namespace game {

void AudioManagers::AddTo(engine::Object& audioManagerChild) {
  audioManagerChild.AddComponent<BGMManager>();
  audioManagerChild.AddComponent<SEManager>();
}

}  // namespace game
