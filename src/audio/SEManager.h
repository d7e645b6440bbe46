#pragma once
#include <string>

#include "audio/AudioManager.h"

namespace game {

// Sound effects on 30 channels, each effect on the first free one; when all are sounding the new
// effect is dropped. Follows the sound switch of the profile at the moment an effect would start.
class SEManager : public AudioManager<SEManager> {
 public:
  void Init() override;

  // Now when delay is 0, otherwise after delay seconds of scaled time.
  void PlaySE(const std::string& seName, float delay = 0.0f, float pitch = 1.0f, float volume = 1.0f);
  void PlayDelaySE(const std::string& seName, float pitch, float volume);
  // Sets the pitch, then the clip, then the volume, then plays.
  void Play(engine::AudioSource& seSource, float pitch, float volume, const std::string& seName);
  // Stops every channel holding that clip.
  void StopSE(const std::string& seName);

  bool IsBGM() const override { return false; }

 private:
  const ClipPtr* FindClipOrSay(const std::string& seName) const;
};

}  // namespace game
