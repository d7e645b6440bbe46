/*
 * Forwards static sound calls through one replaceable set of functions. Bound() holds that set,
 * which starts as Managers(); those functions look their manager up on each call and skip the work
 * when none is found. PauseAll and ResumeAll work as a pair around a saved listener volume.
 */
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

// Doubles as the pause flag: negative means no pause is in force, otherwise it is the listener
// volume to restore.
float& VolumeBeforePause() {
  static float volume = -1.0f;
  return volume;
}

void ManagerPlaySE(const std::string& seName, float delay, float pitch, float volume) {
  if (auto* se = Quietly<SEManager>()) se->PlaySE(seName, delay, pitch, volume);
}

void ManagerStopSE(const std::string& seName) {
  if (auto* se = Quietly<SEManager>()) se->StopSE(seName);
}

void ManagerPlayBGM(const std::string& bgmName) {
  if (auto* bgm = Quietly<BGMManager>()) bgm->PlayBGM(bgmName);
}

void ManagerPauseMusic() {
  if (auto* bgm = Quietly<BGMManager>()) bgm->Pause();
}

void ManagerResumeMusic() {
  if (auto* bgm = Quietly<BGMManager>()) bgm->Resume();
}

void ManagerPauseAll() {
  // A second pause must not save again: with a volume of 0.8, it would store the 0 set by the
  // first one, and resuming would stay silent.
  if (VolumeBeforePause() >= 0.0f) return;
  VolumeBeforePause() = engine::AudioListener::Volume();
  engine::AudioListener::SetVolume(0.0f);
  ManagerPauseMusic();
}

void ManagerResumeAll() {
  if (VolumeBeforePause() < 0.0f) return;
  engine::AudioListener::SetVolume(VolumeBeforePause());
  VolumeBeforePause() = -1.0f;
  ManagerResumeMusic();
}

GameAudio::Binding& Bound() {
  static GameAudio::Binding binding = GameAudio::Managers();
  return binding;
}

// Calling an empty std::function throws, so a call left out of a binding is skipped here.
template <typename Call, typename... Args>
void CallIfBound(const Call& call, const Args&... args) {
  if (call) call(args...);
}

}  // namespace

GameAudio::Binding GameAudio::Managers() {
  // The order must match the fields of Binding; several share a signature, so a swap would still
  // compile.
  return {ManagerPlaySE, ManagerStopSE, ManagerPlayBGM, ManagerPauseMusic, ManagerResumeMusic, ManagerPauseAll,
          ManagerResumeAll};
}

void GameAudio::Bind(Binding binding) { Bound() = std::move(binding); }

void GameAudio::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
  CallIfBound(Bound().playSE, seName, delay, pitch, volume);
}

void GameAudio::StopSE(const std::string& seName) { CallIfBound(Bound().stopSE, seName); }
void GameAudio::PlayBGM(const std::string& bgmName) { CallIfBound(Bound().playBGM, bgmName); }
void GameAudio::PauseMusic() { CallIfBound(Bound().pauseMusic); }
void GameAudio::ResumeMusic() { CallIfBound(Bound().resumeMusic); }
void GameAudio::PauseAll() { CallIfBound(Bound().pauseAll); }
void GameAudio::ResumeAll() { CallIfBound(Bound().resumeAll); }

}  // namespace game
