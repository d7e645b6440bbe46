#include "audio/GameAudio.h"

#include "audio/BGMManager.h"
#include "audio/SEManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneObjects.h"

namespace game {
namespace {

// Found without the singleton's "is nothing" line: a missing manager is expected here.
template <typename Manager>
Manager* Quietly() {
  return engine::FindObjectOfType<Manager>();
}

float& VolumeBeforePause() {
  static float volume = -1.0f;
  return volume;
}

}  // namespace

void GameAudio::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
  if (auto* se = Quietly<SEManager>()) se->PlaySE(seName, delay, pitch, volume);
}

void GameAudio::StopSE(const std::string& seName) {
  if (auto* se = Quietly<SEManager>()) se->StopSE(seName);
}

void GameAudio::PlayBGM(const std::string& bgmName) {
  if (auto* bgm = Quietly<BGMManager>()) bgm->PlayBGM(bgmName);
}

void GameAudio::PauseMusic() {
  if (auto* bgm = Quietly<BGMManager>()) bgm->Pause();
}

void GameAudio::ResumeMusic() {
  if (auto* bgm = Quietly<BGMManager>()) bgm->Resume();
}

void GameAudio::PauseAll() {
  if (VolumeBeforePause() >= 0.0f) return;
  VolumeBeforePause() = engine::AudioListener::Volume();
  engine::AudioListener::SetVolume(0.0f);
  PauseMusic();
}

void GameAudio::ResumeAll() {
  if (VolumeBeforePause() < 0.0f) return;
  engine::AudioListener::SetVolume(VolumeBeforePause());
  VolumeBeforePause() = -1.0f;
  ResumeMusic();
}

}  // namespace game
