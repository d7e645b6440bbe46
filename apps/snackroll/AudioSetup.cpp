/*
 * Turns the parsed command line into one request to the shared AudioSystem, either CaptureTo or
 * Configure, and turns a refusal of that request into the error text for the caller.
 */
#include "snackroll/AudioSetup.h"

#include "engine/audio/AudioSystem.h"

namespace app {

std::string ConfigureAudio(const CommandLine& line) {
  engine::AudioSystem& audio = engine::AudioSystem::Get();
  if (!line.audioOut.empty()) {
    return audio.CaptureTo(line.audioOut) ? "" : "cannot write the audio file " + line.audioOut;
  }
  engine::AudioSettings settings;
  settings.output = line.display == DisplayMode::Headless ? engine::AudioOutput::Silent : engine::AudioOutput::Device;
  return audio.Configure(settings) ? "" : "cannot change the sound output while sounds are loaded";
}

}  // namespace app
