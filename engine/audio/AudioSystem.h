#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Owns the process's one AudioDevice and moves it on once a frame by the frame's unscaled time,
// so a capture stays locked to the frame clock whatever the time scale. The output is chosen once,
// before the first source takes a voice: the sound card unless told otherwise. While the
// application is paused every playing voice is held where it is, and only those play on after.
class AudioSystem final : public EngineSystem {
 public:
  static AudioSystem& Get();

  // Reopens the device with these settings and ends any capture. Refused (false, one error line)
  // while sources still hold voices of the current device, since their voices would vanish.
  bool Configure(const AudioSettings& settings);
  // Loopback output streamed into a WAV file in the device's output format. False (with one error
  // line) when the file cannot be created or sources still hold voices; the output is then left as
  // it was.
  bool CaptureTo(const std::filesystem::path& file, AudioSettings settings = LoopbackSettings());
  // Completes the capture's header and closes it; true when there was none. Sent on quit as well.
  bool FinishCapture();
  bool IsCapturing() const { return capture_ != nullptr; }
  // False once a capture lost audio (a full disk, a failed close), so the program can say so
  // after the quit notifications closed it.
  bool CaptureWritten() const { return captureWritten_; }

  // Opens the default output on first use.
  AudioDevice& Device();
  // Gives a voice back; after the device closed at exit there is nothing to give back to.
  void ReleaseVoice(VoiceId voice);

  static AudioSettings LoopbackSettings();

  void OnFrameEnd() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  AudioSystem();
  bool VoicesInUse(const char* refused) const;
  // At process exit, before OpenAL's own clean-up: the capture gets its header, the device closes.
  static void CloseAtExit();

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<WavWriter> capture_;
  std::vector<VoiceId> heldByPause_;
  bool captureWritten_ = true;
};

}  // namespace engine
