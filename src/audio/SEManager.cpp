/*
 * Plays named sound effects on a pool of channels. PlaySE turns away empty and unknown names, then
 * reaches PlayDelaySE at once or through a delayed routine. PlayDelaySE checks the mute switch and
 * picks the first idle channel, which Play sets up and starts.
 */
#include "audio/SEManager.h"

#include <functional>

#include "app/ComponentExtension.h"
#include "audio/ResourcesDirectoryPath.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(SEManager);

void SEManager::Init() {
  _audioSourceNum = 30;
  _volumeDefult = 1.0f;
  _isLoop = false;
  _audioDirectoryPath = ResourcesDirectoryPath::AUDIO_SE;
  AudioManager::Init();
}

const SEManager::ClipPtr* SEManager::FindClipOrSay(const std::string& seName) const {
  const ClipPtr* clip = FindClip(seName);
  if (clip == nullptr) engine::Log::Info("{}という名前のSEがありません", seName);
  return clip;
}

void SEManager::PlaySE(const std::string& seName, float delay, float pitch, float volume) {
  if (seName.empty()) {
    engine::Log::Info("SE名空です。");
    return;
  }
  // Checked before any delay, so an unknown name is logged at once and starts no routine.
  if (FindClipOrSay(seName) == nullptr) return;
  if (delay == 0.0f) {
    PlayDelaySE(seName, pitch, volume);
    return;
  }
  std::function<void(std::string, float, float)> play = [this](std::string name, float p, float v) {
    PlayDelaySE(name, p, v);
  };
  // The routine gets its own copy of the name, since the caller's string may be gone when the
  // delay ends.
  StartRoutine(ComponentExtension::DelayMethod(*this, delay, std::move(play), std::string(seName), pitch, volume));
}

void SEManager::PlayDelaySE(const std::string& seName, float pitch, float volume) {
  if (_isMute) return;
  for (const auto& source : _audioSourceList) {
    engine::AudioSource* channel = source.Get();
    if (channel == nullptr || channel->IsPlaying()) continue;
    Play(*channel, pitch, volume, seName);
    return;
  }
}

void SEManager::Play(engine::AudioSource& seSource, float pitch, float volume, const std::string& seName) {
  // Looked up again because Play and PlayDelaySE are public and can be called without PlaySE's
  // check.
  const ClipPtr* clip = FindClipOrSay(seName);
  if (clip == nullptr) return;
  seSource.SetPitch(pitch);
  seSource.SetClip(*clip);
  seSource.SetVolume(volume);
  seSource.Play();
}

void SEManager::StopSE(const std::string& seName) {
  for (const auto& source : _audioSourceList) {
    engine::AudioSource* channel = source.Get();
    // Only channels are searched, so an effect still waiting out its delay is not cancelled.
    if (channel != nullptr && channel->Clip() && channel->Clip()->Name() == seName) channel->Stop();
  }
}

}  // namespace game
