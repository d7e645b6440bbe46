#pragma once
#include <functional>
#include <string>

namespace game {

// The one way game code reaches the sound managers of the persistent tree. Unbound, each call
// goes to the manager when it exists and does nothing otherwise, quietly, so code that also runs
// without them (tests, tools) needs no check; tests bind recorders instead.
class GameAudio {
 public:
  struct Binding {
    std::function<void(const std::string& seName, float delay, float pitch, float volume)> playSE;
    std::function<void(const std::string& seName)> stopSE;
    std::function<void(const std::string& bgmName)> playBGM;
    std::function<void()> pauseMusic;
    std::function<void()> resumeMusic;
    // Everything that sounds, while an advert has the screen.
    std::function<void()> pauseAll;
    std::function<void()> resumeAll;
  };

  // Replaces the calls; a missing one does nothing. Managers() is what an unbound game uses.
  static void Bind(Binding binding);
  static Binding Managers();

  static void PlaySE(const std::string& seName, float delay = 0.0f, float pitch = 1.0f, float volume = 1.0f);
  static void StopSE(const std::string& seName);
  static void PlayBGM(const std::string& bgmName);
  static void PauseMusic();
  static void ResumeMusic();
  static void PauseAll();
  static void ResumeAll();
};

}  // namespace game
