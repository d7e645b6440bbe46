/*
 * Opens the audio device on demand, moves it on each frame and can direct its output into a WAV
 * file. The device is given a plain pointer to the capture's writer, so the sink is detached
 * before the writer goes. A null device_ is a normal state, before first use and after exit, and
 * the notifications leave it null.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
  // Never torn down: sources may still give their voices back while statics are destroyed.
  static AudioSystem* const system = new AudioSystem();
  return *system;
}

AudioSystem::AudioSystem() {
  Application::AddSystem(*this);
  std::atexit(&AudioSystem::CloseAtExit);
}

void AudioSystem::CloseAtExit() {
  AudioSystem& system = Get();
  system.FinishCapture();
  system.device_.reset();
}

AudioSettings AudioSystem::LoopbackSettings() {
  AudioSettings settings;
  settings.output = AudioOutput::Loopback;
  return settings;
}

// All voices free means none is held; with 32 in total and 30 free, the message reports 2.
bool AudioSystem::VoicesInUse(const char* refused) const {
  if (!device_ || device_->FreeVoices() == device_->VoiceCapacity()) return false;
  Log::Error("Audio: {} while {} sources hold voices; the output stays as it is", refused,
             device_->VoiceCapacity() - device_->FreeVoices());
  return true;
}

bool AudioSystem::Configure(const AudioSettings& settings) {
  if (VoicesInUse("cannot change the output")) return false;
  FinishCapture();
  // OpenAL has one current context: the old device goes before the new one opens.
  device_.reset();
  // Ids held for the old device mean nothing to the new one.
  heldByPause_.clear();
  device_ = std::make_unique<AudioDevice>(settings);
  return true;
}

bool AudioSystem::CaptureTo(const std::filesystem::path& file, AudioSettings settings) {
  settings.output = AudioOutput::Loopback;
  if (VoicesInUse("cannot start an audio capture")) return false;
  // The file is created first, so a failure here leaves the current output untouched.
  auto writer = std::make_unique<WavWriter>(file, settings.channels, settings.frequency);
  if (!writer->IsOpen()) return false;
  Configure(settings);
  // Stored only after Configure, whose FinishCapture would otherwise close the new writer.
  capture_ = std::move(writer);
  device_->SetSink(capture_.get());
  return true;
}

bool AudioSystem::FinishCapture() {
  if (!capture_) return true;
  if (device_) device_->SetSink(nullptr);
  const bool written = capture_->Close();
  capture_.reset();
  // One failed capture keeps this false for the rest of the run.
  captureWritten_ = captureWritten_ && written;
  return written;
}

AudioDevice& AudioSystem::Device() {
  if (!device_) device_ = std::make_unique<AudioDevice>();
  return *device_;
}

void AudioSystem::ReleaseVoice(VoiceId voice) {
  if (device_) device_->ReleaseVoice(voice);
}

void AudioSystem::OnFrameEnd() {
  if (device_) device_->Update(Time::UnscaledDeltaTime());
}

void AudioSystem::OnApplicationPause(bool paused) {
  if (!device_) return;
  if (!paused) {
    for (const VoiceId voice : heldByPause_) device_->UnPause(voice);
    heldByPause_.clear();
    return;
  }
  // Voices the game paused itself are not playing, so they are not recorded and stay paused on
  // resume: with 0 and 2 playing and 1 paused, only 0 and 2 are held.
  for (VoiceId voice = 0; voice < device_->VoiceCapacity(); ++voice) {
    if (!device_->IsPlaying(voice)) continue;
    device_->Pause(voice);
    heldByPause_.push_back(voice);
  }
}

void AudioSystem::OnApplicationQuit() { FinishCapture(); }

}  // namespace engine
