#pragma once
#include <string>

#include "app/SingletonComponentV2.h"
#include "engine/core/Event.h"

namespace game {

// The game's own advert manager on "NativeManager". Videos are shown through TBRewardAd; the
// game's reward call here answers success at once, before it returns.
class AdManager : public SingletonComponentV2<AdManager> {
 public:
  static inline engine::Event<bool> RewardVideoComplete;
  static inline engine::Event<> InterAdClose;
  static inline engine::Event<> RewardVideoLoaded;

  void ShowRewardVideo();
  void FinishedPlayingMovieAd(const std::string& isSuccess);
  bool CheckCanShowVideo();
  void FinishInterstial();
  void CheatInter();
  void FinishLoadRewardVideo();
  void CheatReward();
  void PauseSound();
  void ResumeSound();
  void ShowSplashAd() {}
  void HideAllAds() {}
};

}  // namespace game
