#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/TumblyIntersitialStatus.h"
#include "ads/TumblySingleton.h"
#include "ads/TumblyVideoStatus.h"
#include "engine/core/Routine.h"

namespace game {

class ZeltoSdk;

// The publisher's advert adapter: banners, interstitials and rewarded videos, handed to the
// channel through the SDK facade. Each video request is answered once: a channel that reports
// the same result twice (its own callback and the host's) does not pay twice.
class TumblyAdManager : public TumblySingleton<TumblyAdManager> {
 public:
  using VideoCallback = std::function<void(TumblyVideoStatus status)>;
  using IntersCallback = std::function<void(TumblyIntersitialStatus status)>;

  static constexpr const char* kLaunchCountKey = "TUMBLY_LAUNCH_COUNT";
  static constexpr const char* kLoginDaysKey = "TUMBLY_LOGIN_DAYS";
  static constexpr const char* kLastLoginDayKey = "TUMBLY_LAST_LOGIN_DAY";

  // Counts this launch, and this calendar day's login once; later calls do nothing.
  void Init();
  void ShowBanner();
  void HideBanner();
  // The callback is never called: interstitials carry no answer in this game.
  void ShowInterstitial(IntersCallback callback, const std::string& interId);
  // The game's audio is paused while the video plays. Answers SUCCESS or FAIL from the channel,
  // or NOREADY at once when it has no video. A channel that has not answered after
  // kVideoAnswerTimeOutSeconds of game time counts as a failed video, and its late answer is
  // ignored: one lost answer must not hold every reward button. The placement is not passed on.
  void ShowVideo(VideoCallback callback, const std::string& place);

  // Game time stands still while an advert covers the game, so only a wait with nothing on
  // screen counts towards it.
  static constexpr float kVideoAnswerTimeOutSeconds = 10.0f;

 private:
  using PendingAnswer = std::shared_ptr<VideoCallback>;

  static ZeltoSdk& Facade();
  static void CountLaunch();
  static engine::Routine TimeOutAnswer(PendingAnswer pending);

  bool initialized_ = false;
};

}  // namespace game
