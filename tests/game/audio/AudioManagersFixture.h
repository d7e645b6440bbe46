#pragma once
#include <filesystem>

#include "app/SceneNavigator.h"
#include "audio/AudioManagers.h"
#include "audio/BGMManager.h"
#include "audio/SEManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"
#include "support/SoundFixtures.h"

namespace game {

// The application manager's tree as the game builds it: a scene navigator and the "AudioManager"
// child with both managers, on a fresh profile. Build() after choosing the output (and the
// switches, when the stored ones matter), then one frame lets the managers start.
class AudioManagersFixture : public testing_support::EngineFixture {
 protected:
  static constexpr std::size_t kStereoFrame = 2 * 735;  // one 1/60 s frame at 44.1 kHz

  void SetUp() override {
    EngineFixture::SetUp();
    UserData::ForgetCachedValues();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    UserData::ForgetCachedValues();
  }

  void Build() {
    engine::Object* root = engine::Object::Create("MainManager");
    engine::DontDestroyOnLoad(root);
    engine::Object* navigator = engine::Object::Create("SceneNavigator");
    navigator->GetTransform().SetParent(&root->GetTransform());
    navigator->AddComponent<SceneNavigator>();
    engine::Object* audio = engine::Object::Create("AudioManager");
    audio->GetTransform().SetParent(&root->GetTransform());
    AudioManagers::AddTo(*audio);
    AdvanceFrames(1);
  }

  void Capture() { ASSERT_TRUE(engine::AudioSystem::Get().CaptureTo(CaptureFile())); }
  // Ends the capture and reads it back.
  std::vector<std::int16_t> Captured() {
    EXPECT_TRUE(engine::AudioSystem::Get().FinishCapture());
    return testing_support::ReadWavSamples(CaptureFile());
  }
  double RmsOfFrames(const std::vector<std::int16_t>& samples, int firstFrame, int frames) const {
    return testing_support::Rms(samples, firstFrame * kStereoFrame, frames * kStereoFrame);
  }

  std::filesystem::path CaptureFile() const { return DataDir() / "audio.wav"; }
  static BGMManager& Bgm() { return *BGMManager::Instance(); }
  static SEManager& Se() { return *SEManager::Instance(); }
  static engine::AudioSource& Music() { return *Bgm().AudioSourceList().front(); }
  // Effect channels holding the clip and sounding.
  static int SoundingEffects(const std::string& name) {
    int count = 0;
    for (const auto& channel : Se().AudioSourceList()) {
      if (channel->IsPlaying() && channel->Clip()->Name() == name) ++count;
    }
    return count;
  }
};

}  // namespace game
