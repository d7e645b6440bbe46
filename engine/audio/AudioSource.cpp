/*
 * Plays a clip through a voice borrowed from the AudioSystem's device. Setters store the value
 * here and, once there is a voice, pass it on as well, so Awake can apply whatever was set
 * earlier. Playback calls go straight to the voice. It is given back in OnDestroy or, failing
 * that, in the destructor.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Resources.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() { ReleaseVoice(); }

AudioDevice& AudioSource::Device() const { return AudioSystem::Get().Device(); }

void AudioSource::Awake() {
  // A clip handed over through SetClip before waking wins over the path.
  if (!clip_ && !clipPath_.empty()) clip_ = Resources::Load<AudioClip>(clipPath_);
  voice_ = Device().CreateVoice();
  Device().SetClip(voice_, clip_);
  Device().SetVolume(voice_, volume_);
  Device().SetPitch(voice_, pitch_);
  Device().SetLoop(voice_, loop_);
  // Comes last, so the first sound already has its clip, volume, pitch and loop setting.
  if (playOnAwake_) Play();
}

void AudioSource::OnDestroy() { ReleaseVoice(); }

// Goes through AudioSystem::ReleaseVoice and not Device(), which would open a new device if the
// old one had closed at exit. Clearing voice_ makes a second call, from the destructor after
// OnDestroy, do nothing.
void AudioSource::ReleaseVoice() {
  if (!HasVoice()) return;
  AudioSystem::Get().ReleaseVoice(voice_);
  voice_ = kNoVoice;
}

// Visits the path and not clip_, so a clip set from code is not among these fields.
void AudioSource::Visit(FieldVisitor& visitor) {
  visitor.Field("clip", clipPath_);
  visitor.Field("volume", volume_);
  visitor.Field("pitch", pitch_);
  visitor.Field("loop", loop_);
  visitor.Field("playOnAwake", playOnAwake_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  if (HasVoice()) Device().SetClip(voice_, clip_);
}

// Before waking there is no voice to clamp for us; the device's answer is the one that counts.
float AudioSource::Volume() const { return HasVoice() ? Device().Volume(voice_) : volume_; }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (HasVoice()) Device().SetVolume(voice_, volume);
}

float AudioSource::Pitch() const { return HasVoice() ? Device().Pitch(voice_) : pitch_; }

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  if (HasVoice()) Device().SetPitch(voice_, pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (HasVoice()) Device().SetLoop(voice_, loop);
}

float AudioSource::Time() const { return HasVoice() ? Device().Time(voice_) : 0.0f; }
bool AudioSource::IsPlaying() const { return HasVoice() && Device().IsPlaying(voice_); }
bool AudioSource::IsPaused() const { return HasVoice() && Device().State(voice_) == VoiceState::Paused; }

// A channel that has not woken (or got no voice) has nothing to play.
void AudioSource::SetTime(float seconds) {
  if (HasVoice()) Device().SetTime(voice_, seconds);
}
void AudioSource::Play() {
  if (HasVoice()) Device().Play(voice_);
}
void AudioSource::Pause() {
  if (HasVoice()) Device().Pause(voice_);
}
void AudioSource::UnPause() {
  if (HasVoice()) Device().UnPause(voice_);
}
void AudioSource::Stop() {
  if (HasVoice()) Device().Stop(voice_);
}

}  // namespace engine
