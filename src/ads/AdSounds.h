#pragma once
#include <functional>
#include <string>

namespace game {

// The one place adverts and the coin effect reach the sound managers; tests bind recorders.
class AdSounds {
 public:
  struct Binding {
    std::function<void(const std::string& seName, float delay, float pitch, float volume)> playSE;
    std::function<void()> pauseMusic;
    std::function<void()> resumeMusic;
    // Everything the game plays (music and effects), while an advert has the screen.
    std::function<void()> pauseAll;
    std::function<void()> resumeAll;
  };

  static void Bind(Binding binding);

  static void PlaySE(const std::string& seName, float delay = 0.0f, float pitch = 1.0f, float volume = 1.0f);
  static void PauseMusic();
  static void ResumeMusic();
  static void PauseAll();
  static void ResumeAll();
};

}  // namespace game
