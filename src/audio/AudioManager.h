#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/SingletonComponentV2.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "profile/UserData.h"

namespace game {

// What the music and effect managers share: a fixed set of channels made once, every clip of one
// resource folder loaded once and found by name, and the profile's two mute switches. A subclass
// fixes the channel count, volume, looping and folder in its Init before calling this one.
template <typename T>
class AudioManager : public SingletonComponentV2<T> {
 public:
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  void Init() override {
    SingletonComponentV2<T>::Init();
    AddListenerIfMissing();
    CreateAudioSources();
    LoadClips();
  }

  void Start() override {
    _isMute = UserData::IsMute();
    muteToken_ = UserData::OnChangeMuteSetting.Add([this](bool isMute) { SetIsMute(isMute); });
    _isMuteBGM = UserData::IsMuteBGM();
    muteBGMToken_ = UserData::OnChangeMuteBGMSetting.Add([this](bool isMuteBGM) { SetIsMuteBGM(isMuteBGM); });
  }

  void OnDestroy() override {
    UserData::OnChangeMuteSetting.Remove(muteToken_);
    UserData::OnChangeMuteBGMSetting.Remove(muteBGMToken_);
  }

  virtual void SetIsMute(bool isMute) { _isMute = isMute; }
  virtual void SetIsMuteBGM(bool isMuteBGM) { _isMuteBGM = isMuteBGM; }

  virtual void ChangePitch(float pitch) {
    if (pitch == _pitch) return;
    _pitch = pitch;
    for (const auto& source : _audioSourceList) {
      if (engine::AudioSource* channel = source.Get()) channel->SetPitch(pitch);
    }
  }

  virtual bool IsBGM() const { return true; }

  // The channels in creation order.
  const std::vector<engine::Ref<engine::AudioSource>>& AudioSourceList() const { return _audioSourceList; }

 protected:
  // Null when no clip has that name.
  const ClipPtr* FindClip(const std::string& name) const {
    const auto found = _audoClipDic.find(name);
    return found == _audoClipDic.end() ? nullptr : &found->second;
  }

  float _pitch = 1.0f;
  std::string _nextAudioName;
  bool _isMute = false;
  bool _isMuteBGM = false;
  std::vector<engine::Ref<engine::AudioSource>> _audioSourceList;
  int _audioSourceNum = 0;
  float _volumeDefult = 1.0f;
  bool _isLoop = false;
  std::unordered_map<std::string, ClipPtr> _audoClipDic;
  std::string _audioDirectoryPath;

 private:
  // Both managers share one object; whichever initialises first brings the listener.
  void AddListenerIfMissing() {
    engine::Object& self = this->GetObject();
    if (self.template GetComponent<engine::AudioListener>() == nullptr) {
      self.template AddComponent<engine::AudioListener>();
    }
  }

  void CreateAudioSources() {
    _audioSourceList.reserve(static_cast<std::size_t>(_audioSourceNum));
    for (int i = 0; i < _audioSourceNum; ++i) {
      auto* source = this->GetObject().template AddComponent<engine::AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetVolume(_volumeDefult);
      source->SetLoop(_isLoop);
      _audioSourceList.emplace_back(source);
    }
  }

  // In path order, so of two clips with one name the later replaces the earlier. Each clip is
  // uploaded to the device now, so its first play costs no more than any other.
  void LoadClips() {
    for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>(_audioDirectoryPath)) {
      engine::AudioSystem::Get().Device().Prepare(clip);
      _audoClipDic[clip->Name()] = clip;
    }
  }

  engine::Event<bool>::Token muteToken_ = 0;
  engine::Event<bool>::Token muteBGMToken_ = 0;
};

}  // namespace game
