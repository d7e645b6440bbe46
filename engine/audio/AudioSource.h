#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

// One playback channel on an object: a thin face over a voice of the AudioSystem's device. The
// voice is taken when the component wakes and given back when it is destroyed, so a prefab
// template holds none; settings made before then are kept and applied on waking.
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Stops the channel and rewinds it.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  // Clamped to [0, 1].
  float Volume() const;
  void SetVolume(float volume);
  // Clamped to [0.01, 10].
  float Pitch() const;
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);
  bool IsPlaying() const;
  bool IsPaused() const;

  // From the start (or where SetTime put a stopped channel); restarts a playing one.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  void Awake() override;
  void OnDestroy() override;
  // "clip" is a resource path such as "Audio/SE/gem", loaded on waking.
  void Visit(FieldVisitor& visitor) override;

 private:
  AudioDevice& Device() const;
  bool HasVoice() const { return voice_ != kNoVoice; }
  void ReleaseVoice();

  std::shared_ptr<const AudioClip> clip_;
  std::string clipPath_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  VoiceId voice_ = kNoVoice;
};

}  // namespace engine
