#pragma once
#include <string>

#include "audio/AudioManager.h"

namespace game {

// The background music: one looping channel at half volume, a fade-out into the next piece in
// scaled time, a pause for adverts, and the music switch of the profile.
class BGMManager : public AudioManager<BGMManager> {
 public:
  void Init() override;
  void Update() override;

  // Does not restart the music already playing; while the music is switched off the name is
  // only remembered, and plays from its start when the switch goes back on.
  void PlayBGM(const std::string& bgmName);
  // Stops and restores the channel's volume.
  void StopBGM();
  // Fades out from the next frame at 0.9 volume per second, then plays nextBGMName if not empty.
  void FadeOutBGM(const std::string& nextBGMName);
  void ChangeLoop(bool isLoop);
  // Keeps the position, restores the volume and cancels a fade.
  void Pause();
  void Resume();

  void SetIsMuteBGM(bool isMuteBGM) override;
  bool IsBGM() const override { return true; }

 private:
  engine::AudioSource* Channel() const;

  std::string _lastBGMName;
  bool _isFadeOut = false;
};

}  // namespace game
