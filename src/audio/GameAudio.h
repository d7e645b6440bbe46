#pragma once
#include <string>

namespace game {

// The sound managers of the persistent tree, for code that must also run without them (tests,
// tools): each call goes to the manager when it exists and does nothing otherwise, quietly.
class GameAudio {
 public:
  static void PlaySE(const std::string& seName, float delay, float pitch, float volume);
  static void StopSE(const std::string& seName);
  static void PlayBGM(const std::string& bgmName);
  static void PauseMusic();
  static void ResumeMusic();
  // Everything that sounds, while an advert has the screen.
  static void PauseAll();
  static void ResumeAll();
};

}  // namespace game
