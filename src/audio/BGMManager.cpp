/*
 * Plays background music through one channel. PlayBGM looks the clip up, remembers its name and
 * starts it at the default volume. FadeOutBGM only raises a flag and queues a name; Update then
 * lowers the volume frame by frame, stops the channel and starts the queued piece. Work on the
 * channel is skipped while Channel() returns null.
 */
#include "audio/BGMManager.h"

#include "audio/AutoBGMSwitcher.h"
#include "audio/ResourcesDirectoryPath.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {
namespace {

// From the default volume of 0.5 a fade lasts about 0.56 seconds (0.5 / 0.9).
constexpr float kFadeOutPerSecond = 0.9f;

}  // namespace

REGISTER_COMPONENT(BGMManager);

void BGMManager::Init() {
  _audioSourceNum = 1;
  _volumeDefult = 0.5f;
  _isLoop = true;
  _audioDirectoryPath = ResourcesDirectoryPath::AUDIO_BGM;
  AudioManager::Init();
  GetObject().AddComponent<AutoBGMSwitcher>();
}

// Null only on a manager that never initialised, whose object never woke.
engine::AudioSource* BGMManager::Channel() const {
  return _audioSourceList.empty() ? nullptr : _audioSourceList.front().Get();
}

void BGMManager::Update() {
  engine::AudioSource* channel = Channel();
  if (!_isFadeOut || channel == nullptr) return;
  channel->SetVolume(channel->Volume() - kFadeOutPerSecond * engine::Time::DeltaTime());
  if (channel->Volume() > 0.0f) return;
  // Also clears the fade flag, so the fade ends here even when no piece is queued.
  StopBGM();
  // A copy: PlayBGM clears the field it would otherwise be reading.
  const std::string next = _nextAudioName;
  if (!next.empty()) PlayBGM(next);
}

void BGMManager::PlayBGM(const std::string& bgmName) {
  if (bgmName.empty()) {
    engine::Log::Warning("BGM名空です。");
    return;
  }
  const ClipPtr* clip = FindClip(bgmName);
  if (clip == nullptr) {
    engine::Log::Warning("{}という名前のBGMがありません", bgmName);
    return;
  }
  // Stored before the mute check, so a piece requested while muted can start on unmuting. An
  // unknown name has already returned and leaves the remembered one alone.
  _lastBGMName = bgmName;
  engine::AudioSource* channel = Channel();
  if (_isMuteBGM || channel == nullptr) return;
  if (channel->IsPlaying() && channel->Clip() && channel->Clip()->Name() == bgmName) return;
  _isFadeOut = false;
  channel->SetVolume(_volumeDefult);
  _nextAudioName.clear();
  channel->SetClip(*clip);
  channel->Play();
}

void BGMManager::StopBGM() {
  if (engine::AudioSource* channel = Channel()) {
    channel->Stop();
    channel->SetVolume(_volumeDefult);
  }
  _isFadeOut = false;
}

void BGMManager::FadeOutBGM(const std::string& nextBGMName) {
  _isFadeOut = true;
  _nextAudioName = nextBGMName;
}

void BGMManager::ChangeLoop(bool isLoop) {
  if (engine::AudioSource* channel = Channel()) channel->SetLoop(isLoop);
}

void BGMManager::Pause() {
  if (engine::AudioSource* channel = Channel()) {
    channel->Pause();
    channel->SetVolume(_volumeDefult);
  }
  _isFadeOut = false;
}

void BGMManager::Resume() {
  if (engine::AudioSource* channel = Channel()) channel->UnPause();
}

void BGMManager::SetIsMuteBGM(bool isMuteBGM) {
  _isMuteBGM = isMuteBGM;
  if (isMuteBGM) {
    StopBGM();
  } else {
    // Starts the remembered piece from a fresh Play; if none was ever requested, PlayBGM just logs
    // its warning.
    PlayBGM(_lastBGMName);
  }
}

}  // namespace game
