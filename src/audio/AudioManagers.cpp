#include "audio/AudioManagers.h"

#include "app/MainManager.h"
#include "app/SceneObjectExtension.h"
#include "audio/BGMManager.h"
#include "audio/SEManager.h"

namespace game {

void AudioManagers::AddTo(engine::Object& audioManagerChild) {
  audioManagerChild.AddComponent<BGMManager>();
  audioManagerChild.AddComponent<SEManager>();
}

namespace {

// Second under the application manager, after the scene navigator.
[[maybe_unused]] const bool kUnderMainManager = MainManager::AddChildBuilder(1, [](engine::Object& manager) {
  AudioManagers::AddTo(*SceneObjectExtension::CreateChild(manager, "AudioManager"));
});

}  // namespace

}  // namespace game
