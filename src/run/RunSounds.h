#pragma once
#include <functional>
#include <string>

namespace game {

// The run's way to the sound managers (SEManager and BGMManager when they exist); tests bind a
// recorder.
class RunSounds {
 public:
  struct Calls {
    std::function<void(const std::string& name, float delay, float pitch, float volume)> playSE;
    std::function<void(const std::string& name)> stopSE;
    std::function<void(const std::string& name)> playBGM;
  };

  static void Bind(Calls calls);
  static void PlaySE(const std::string& name, float delay = 0.0f, float pitch = 1.0f, float volume = 1.0f);
  static void StopSE(const std::string& name);
  static void PlayBGM(const std::string& name);
};

}  // namespace game
