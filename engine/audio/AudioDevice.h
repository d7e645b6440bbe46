#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/Voice.h"

namespace engine {

enum class AudioOutput {
  // The machine's sound card, mixing at wall-clock pace.
  Device,
  // OpenAL's loopback: each Update renders exactly the frame's samples into the sink, locked to
  // game time. Needs no sound card. Used for --audio-out, so a capture is capture-only: mixing
  // for the card as well would run it at a different pace from the file.
  Loopback,
  // No mixing at all; voices still keep their state and time.
  Silent,
};

struct AudioSettings {
  AudioOutput output = AudioOutput::Device;
  // Empty: the system's default device.
  std::string deviceName;
  // Every voice and its OpenAL source exist from start-up; playing never allocates a channel.
  int voiceCapacity = 64;
  // The loopback output format, which is also what the sink receives.
  int frequency = 44100;
  int channels = 2;
};

using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

// The engine's one seam to OpenAL Soft: a fixed pool of voices, a listener gain and the output
// mode. When the chosen output cannot be opened it logs one warning and carries on silent, with
// voices still reporting state and time. One device is open at a time; all calls come from the
// main thread. Calls with kNoVoice or a released voice do nothing and queries answer as for a
// stopped voice without a clip, so a source that got no voice stays harmless.
class AudioDevice {
 public:
  explicit AudioDevice(const AudioSettings& settings = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The output really in use: Silent after a failed open.
  AudioOutput Output() const { return output_; }
  int OutputFrequency() const { return settings_.frequency; }
  int OutputChannels() const { return settings_.channels; }

  // kNoVoice (and one warning) when every voice is taken.
  VoiceId CreateVoice();
  void ReleaseVoice(VoiceId voice);
  int FreeVoices() const;
  int VoiceCapacity() const { return settings_.voiceCapacity; }

  // Uploads a clip's samples ahead of its first play, so the first play does not pay for it.
  void Prepare(const std::shared_ptr<const AudioClip>& clip);

  // Changing the clip stops the voice and rewinds it.
  void SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip(VoiceId voice) const;
  // Clamped to [0, 1].
  void SetVolume(VoiceId voice, float volume);
  float Volume(VoiceId voice) const;
  // Clamped to [0.01, 10]; reverse play is not supported.
  void SetPitch(VoiceId voice, float pitch);
  float Pitch(VoiceId voice) const;
  void SetLoop(VoiceId voice, bool loop);
  bool Loop(VoiceId voice) const;

  // From a stopped voice, starts at Time() (0 unless SetTime moved it); from a playing or paused
  // one, restarts at 0. Does nothing without a clip.
  void Play(VoiceId voice);
  void Pause(VoiceId voice);
  void UnPause(VoiceId voice);
  // Stops and rewinds to 0.
  void Stop(VoiceId voice);
  VoiceState State(VoiceId voice) const;
  bool IsPlaying(VoiceId voice) const { return State(voice) == VoiceState::Playing; }
  float Time(VoiceId voice) const;
  // Clamped to [0, clip length).
  void SetTime(VoiceId voice, float seconds);

  void SetListenerGain(float gain);
  float ListenerGain() const { return listenerGain_; }

  // Where Loopback output goes (Silent sends silence of the same length, so a capture keeps the
  // run's length). Device output goes to the card only. Not owned; nullptr detaches.
  void SetSink(AudioSink* sink) { sink_ = sink; }

  // Once per frame with the frame's unscaled delta time: renders that much audio in Loopback and
  // moves the voices' clocks when Silent.
  void Update(float deltaSeconds);

 private:
  struct Mixer;

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  void OpenMixer();
  void RenderToSink(float deltaSeconds);

  AudioSettings settings_;
  AudioOutput output_;
  std::unique_ptr<Mixer> mixer_;
  std::vector<Voice> voices_;
  std::vector<std::int16_t> renderBuffer_;
  double renderedSeconds_ = 0.0;
  long long renderedFrames_ = 0;
  float listenerGain_ = 1.0f;
  AudioSink* sink_ = nullptr;
};

}  // namespace engine
