/*
 * Plays clips on a fixed pool of voices, where a voice's id indexes both its record in voices_ and
 * its OpenAL source. Setters change the record and, when a mixer exists, pass the change on to the
 * source. With a mixer, OpenAL decides whether a voice is still playing, because clips run out
 * there on their own; without one, the records are the only truth and Update advances their
 * clocks. Update also renders loopback audio or silence for the sink, then brings the records back
 * in line with OpenAL.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#if defined(__EMSCRIPTEN__)
#include "engine/audio/web/OpenAlLoopback.h"
#else
#include <AL/alext.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The lower bound keeps the pitch above zero: 0 and -1 both become 0.01.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;
// Loopback renders in chunks of this many frames, so a long frame needs no bigger buffer.
constexpr int kRenderChunkFrames = 4096;

// Marks the failures that OpenMixer answers by going silent; other exceptions pass through it.
struct OpenFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

ALenum BufferFormat(const AudioClip& clip) {
  return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

// The default covers AL_INITIAL as well as AL_STOPPED, so a source that was rewound or never
// played counts as stopped.
VoiceState FromAl(ALint state) {
  switch (state) {
    case AL_PLAYING: return VoiceState::Playing;
    case AL_PAUSED: return VoiceState::Paused;
    default: return VoiceState::Stopped;
  }
}

// Clip() returns a reference, so the empty answer needs an object that outlives the call.
const std::shared_ptr<const AudioClip>& NoClip() {
  static const std::shared_ptr<const AudioClip> none;
  return none;
}

}  // namespace

// The OpenAL side: device, context, one source per voice and one buffer per uploaded clip.
struct AudioDevice::Mixer {
  // The weak pointer shows when a clip has died without keeping it alive.
  struct Upload {
    ALuint buffer;
    std::weak_ptr<const AudioClip> clip;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  std::vector<ALuint> sources;
  // Keyed by clip id rather than address, since a new clip may reuse a dead one's address.
  std::unordered_map<std::uint64_t, Upload> uploads;

  explicit Mixer(const AudioSettings& settings) {
    loopback = settings.output == AudioOutput::Loopback;
    device = loopback ? OpenLoopback(settings) : OpenCard(settings);
    // Attributes are name and value pairs ended by 0. The full capacity is asked for as both mono
    // and stereo sources, because any voice may be given either kind of clip.
    const ALCint loopbackAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, settings.channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, settings.frequency,
        ALC_MONO_SOURCES, settings.voiceCapacity, ALC_STEREO_SOURCES, settings.voiceCapacity, 0};
    const ALCint cardAttributes[] = {ALC_MONO_SOURCES, settings.voiceCapacity, ALC_STEREO_SOURCES,
                                     settings.voiceCapacity, 0};
    context = alcCreateContext(device, loopback ? loopbackAttributes : cardAttributes);
    if (!context || !alcMakeContextCurrent(context)) throw OpenFailure("cannot create an OpenAL context");
    // Turns off attenuation by distance.
    alDistanceModel(AL_NONE);
    CreateSources(settings.voiceCapacity);
  }

  // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a source.
  // The context is released as current before it is destroyed, and the device closes last.
  ~Mixer() {
    if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
    for (const auto& [id, upload] : uploads) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  static ALCdevice* OpenCard(const AudioSettings& settings) {
    // A null name asks OpenAL for the default device.
    ALCdevice* card = alcOpenDevice(settings.deviceName.empty() ? nullptr : settings.deviceName.c_str());
    if (!card) {
      throw OpenFailure(settings.deviceName.empty() ? std::string("no audio device")
                                                    : "no audio device named '" + settings.deviceName + "'");
    }
    return card;
  }

  static ALCdevice* OpenLoopback(const AudioSettings& settings) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw OpenFailure("OpenAL has no loopback rendering");
    ALCdevice* renderer = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!renderer) throw OpenFailure("cannot open OpenAL's loopback device");
    const ALCenum channels = settings.channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT;
    if (!alcIsRenderFormatSupportedSOFT(renderer, settings.frequency, channels, ALC_SHORT_SOFT)) {
      // The renderer has not been handed to the mixer yet, so it must be closed here before
      // throwing.
      alcCloseDevice(renderer);
      throw OpenFailure("the loopback device cannot render that format");
    }
    return renderer;
  }

  void CreateSources(int count) {
    sources.resize(static_cast<std::size_t>(count));
    // Clears any earlier error, so the check below speaks only for alGenSources.
    alGetError();
    alGenSources(count, sources.data());
    if (alGetError() != AL_NO_ERROR) {
      sources.clear();
      throw OpenFailure("cannot create " + std::to_string(count) + " OpenAL sources");
    }
    // Game sounds are not placed in space: every voice plays at the listener at full level.
    for (ALuint source : sources) {
      alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
  }

  // Uploads a clip once and returns the same buffer for later requests. Dead clips are swept only
  // when a new one is uploaded, so their buffers may linger until then.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = uploads.find(clip->Id()); found != uploads.end()) return found->second.buffer;
    ForgetDeadClips();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto samples = clip->Samples();
    alBufferData(buffer, BufferFormat(*clip), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 clip->Frequency());
    uploads.emplace(clip->Id(), Upload{buffer, clip});
    return buffer;
  }

  // A clip no voice or owner holds any more gives its buffer back; voices keep their clip alive,
  // so no buffer in use is deleted.
  void ForgetDeadClips() {
    std::erase_if(uploads, [](const auto& entry) {
      if (!entry.second.clip.expired()) return false;
      alDeleteBuffers(1, &entry.second.buffer);
      return true;
    });
  }

  // Does no range check: callers pass ids that Find has already accepted.
  ALint SourceState(VoiceId voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
    return state;
  }

  ALuint Source(VoiceId voice) const { return sources[static_cast<std::size_t>(voice)]; }
};

AudioDevice::AudioDevice(const AudioSettings& settings) : settings_(settings), output_(settings.output) {
  if (settings_.voiceCapacity < 0) throw std::invalid_argument("the voice capacity cannot be negative");
  if (settings_.channels != 1 && settings_.channels != 2) throw std::invalid_argument("output is mono or stereo");
  if (settings_.frequency <= 0) throw std::invalid_argument("the output rate must be positive");
  // Sized once and not resized afterwards, so pointers from Find stay valid for the device's life.
  voices_.resize(static_cast<std::size_t>(settings_.voiceCapacity));
  // Holds one full chunk: 4096 frames of stereo take 8192 samples.
  renderBuffer_.resize(static_cast<std::size_t>(kRenderChunkFrames * settings_.channels));
  if (output_ != AudioOutput::Silent) OpenMixer();
}

// Defined here because unique_ptr needs the complete Mixer type to destroy it.
AudioDevice::~AudioDevice() = default;

void AudioDevice::OpenMixer() {
  try {
    mixer_ = std::make_unique<Mixer>(settings_);
  } catch (const OpenFailure& failure) {
    // With no mixer and output_ set to Silent, every later `if (mixer_)` takes the record-only
    // path, so callers need no special case.
    mixer_.reset();
    output_ = AudioOutput::Silent;
    Log::Warning("Audio: {}; the game runs without sound", failure.what());
  }
}

// Gives null for kNoVoice, an id out of range or a voice not in use, which is how calls on such
// ids become harmless.
Voice* AudioDevice::Find(VoiceId voice) {
  if (voice < 0 || voice >= static_cast<VoiceId>(voices_.size())) return nullptr;
  Voice& found = voices_[static_cast<std::size_t>(voice)];
  return found.inUse ? &found : nullptr;
}

const Voice* AudioDevice::Find(VoiceId voice) const { return const_cast<AudioDevice*>(this)->Find(voice); }

VoiceId AudioDevice::CreateVoice() {
  const auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
  if (free == voices_.end()) {
    Log::Warning("Audio: all {} voices are in use; this source stays silent", voices_.size());
    return kNoVoice;
  }
  *free = Voice{};
  free->inUse = true;
  const auto id = static_cast<VoiceId>(free - voices_.begin());
  if (mixer_) {
    const ALuint source = mixer_->Source(id);
    // A source keeps its last owner's settings, so all are put back to match the fresh record. The
    // rewind comes first because OpenAL rejects a buffer change on a playing or paused source.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    alSourcef(source, AL_GAIN, 1.0f);
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
  }
  return id;
}

void AudioDevice::ReleaseVoice(VoiceId voice) {
  Voice* found = Find(voice);
  if (!found) return;
  // Must come before inUse is cleared, since SetClip ignores a voice that is not in use. Dropping
  // the clip here lets its memory and buffer be reclaimed.
  SetClip(voice, nullptr);
  found->inUse = false;
}

int AudioDevice::FreeVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; }));
}

// The upload does not keep the clip alive: unless a caller holds it, the next new upload may
// delete the buffer.
void AudioDevice::Prepare(const std::shared_ptr<const AudioClip>& clip) {
  if (mixer_ && clip) mixer_->BufferFor(clip);
}

void AudioDevice::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  Voice* found = Find(voice);
  if (!found) return;
  // OpenAL accepts a new buffer only on a source that is neither playing nor paused.
  Stop(voice);
  if (mixer_) {
    const ALuint source = mixer_->Source(voice);
    alSourcei(source, AL_BUFFER, clip ? static_cast<ALint>(mixer_->BufferFor(clip)) : 0);
  }
  // Replaced last on purpose. BufferFor may sweep dead clips while the source still has the old
  // buffer attached, and the record's reference keeps that buffer from being deleted.
  found->clip = std::move(clip);
}

const std::shared_ptr<const AudioClip>& AudioDevice::Clip(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->clip : NoClip();
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
  Voice* found = Find(voice);
  if (!found) return;
  found->volume = std::clamp(volume, 0.0f, 1.0f);
  if (mixer_) alSourcef(mixer_->Source(voice), AL_GAIN, found->volume);
}

float AudioDevice::Volume(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->volume : 0.0f;
}

void AudioDevice::SetPitch(VoiceId voice, float pitch) {
  Voice* found = Find(voice);
  if (!found) return;
  found->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (mixer_) alSourcef(mixer_->Source(voice), AL_PITCH, found->pitch);
}

float AudioDevice::Pitch(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->pitch : 1.0f;
}

void AudioDevice::SetLoop(VoiceId voice, bool loop) {
  Voice* found = Find(voice);
  if (!found) return;
  found->loop = loop;
  if (mixer_) alSourcei(mixer_->Source(voice), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool AudioDevice::Loop(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found && found->loop;
}

void AudioDevice::Play(VoiceId voice) {
  Voice* found = Find(voice);
  if (!found || !found->clip) return;
  // Read before the record turns to Playing; otherwise Time would no longer see a stopped voice
  // and a position set by SetTime would be lost.
  const float start = State(voice) == VoiceState::Stopped ? Time(voice) : 0.0f;
  found->state = VoiceState::Playing;
  found->time = start;
  if (mixer_) {
    const ALuint source = mixer_->Source(voice);
    // Rewinding takes a playing or paused source back to its initial state, so the offset set next
    // applies when it starts.
    alSourceRewind(source);
    alSourcef(source, AL_SEC_OFFSET, start);
    alSourcePlay(source);
  }
}

void AudioDevice::Pause(VoiceId voice) {
  if (State(voice) != VoiceState::Playing) return;
  // Find cannot be null here, as State reports Playing only for a voice in use.
  Find(voice)->state = VoiceState::Paused;
  if (mixer_) alSourcePause(mixer_->Source(voice));
}

void AudioDevice::UnPause(VoiceId voice) {
  if (State(voice) != VoiceState::Paused) return;
  Find(voice)->state = VoiceState::Playing;
  // On a paused source alSourcePlay resumes at the paused position rather than starting over.
  if (mixer_) alSourcePlay(mixer_->Source(voice));
}

void AudioDevice::Stop(VoiceId voice) {
  Voice* found = Find(voice);
  if (!found) return;
  found->state = VoiceState::Stopped;
  found->time = 0.0f;
  if (mixer_) alSourceStop(mixer_->Source(voice));
}

// Asks OpenAL when there is a mixer, because a clip can end between two Updates while the record
// still says Playing.
VoiceState AudioDevice::State(VoiceId voice) const {
  const Voice* found = Find(voice);
  if (!found) return VoiceState::Stopped;
  return mixer_ ? FromAl(mixer_->SourceState(voice)) : found->state;
}

// With a mixer, a voice in play takes its position from OpenAL, as the record's time is not
// advanced there.
float AudioDevice::Time(VoiceId voice) const {
  const Voice* found = Find(voice);
  if (!found) return 0.0f;
  if (!mixer_) return found->time;
  if (State(voice) != VoiceState::Stopped) {
    ALfloat seconds = 0.0f;
    alGetSourcef(mixer_->Source(voice), AL_SEC_OFFSET, &seconds);
    return seconds;
  }
  // Stopped by us: where the next Play starts. Still marked playing: the clip ran out.
  return found->state == VoiceState::Stopped ? found->time : 0.0f;
}

void AudioDevice::SetTime(VoiceId voice, float seconds) {
  Voice* found = Find(voice);
  if (!found || !found->clip) return;
  const float length = found->clip->Length();
  // The top is one sample frame before the end: a one-second clip at 44100 Hz allows up to about
  // 0.99998. The inner max keeps the range valid for an empty clip, whose only position is 0.
  const float time = std::clamp(seconds, 0.0f, std::max(0.0f, length - 1.0f / found->clip->Frequency()));
  const VoiceState state = State(voice);
  // A clip that just ran out may still be recorded as Playing, and Time would then answer 0
  // instead of the position set here.
  if (state == VoiceState::Stopped) found->state = VoiceState::Stopped;
  found->time = time;
  // A stopped source is left alone, since Play passes the stored time on when it starts.
  if (mixer_ && state != VoiceState::Stopped) alSourcef(mixer_->Source(voice), AL_SEC_OFFSET, time);
}

void AudioDevice::SetListenerGain(float gain) {
  // Has no upper limit, unlike a voice's volume.
  listenerGain_ = std::max(0.0f, gain);
  if (mixer_) alListenerf(AL_GAIN, listenerGain_);
}

// Rendering comes before the check for finished voices, because in loopback it is the rendering
// that carries a voice to its end.
void AudioDevice::Update(float deltaSeconds) {
  if (deltaSeconds <= 0.0f) return;
  if (!mixer_) {
    for (Voice& voice : voices_) voice.Advance(deltaSeconds);
  }
  if (output_ != AudioOutput::Device) RenderToSink(deltaSeconds);
  if (mixer_) {
    // Keeps the engine's record in step with voices whose clip ran out.
    for (VoiceId id = 0; id < static_cast<VoiceId>(voices_.size()); ++id) {
      Voice& voice = voices_[static_cast<std::size_t>(id)];
      if (voice.inUse && voice.state == VoiceState::Playing && State(id) == VoiceState::Stopped) {
        voice.state = VoiceState::Stopped;
        voice.time = 0.0f;
      }
    }
  }
}

// Renders the frames that game time has reached, counting from the start, so rounding never
// drifts the capture away from game time.
void AudioDevice::RenderToSink(float deltaSeconds) {
  renderedSeconds_ += deltaSeconds;
  // Adding 0.5 rounds to the nearest frame. At 44100 Hz a step of 1/16 s is 2756.25 frames, so the
  // totals run 2756, 5513, 8269, 11025 and the fourth is exact again.
  const auto due = static_cast<long long>(renderedSeconds_ * settings_.frequency + 0.5);
  if (!mixer_ && !sink_) {
    // The count moves on even with nobody listening, so a sink attached later does not receive the
    // whole backlog.
    renderedFrames_ = due;
    return;
  }
  while (renderedFrames_ < due) {
    // 10000 frames due are handled as 4096, 4096 and 1808.
    const int frames = static_cast<int>(std::min<long long>(due - renderedFrames_, kRenderChunkFrames));
    const std::size_t samples = static_cast<std::size_t>(frames * settings_.channels);
    if (mixer_) {
      // Runs even without a sink, since rendering is what moves loopback voices forward. The count
      // is in frames, not samples.
      alcRenderSamplesSOFT(mixer_->device, renderBuffer_.data(), frames);
    } else {
      std::fill_n(renderBuffer_.begin(), samples, std::int16_t{0});
    }
    if (sink_) sink_->Write(std::span<const std::int16_t>(renderBuffer_.data(), samples));
    renderedFrames_ += frames;
  }
}

}  // namespace engine
