/*
 * Passes banner, interstitial and video requests to the SDK facade and turns each video's outcome
 * into one answer. The success report, the failure report and the time-out routine share one
 * pending callback: whichever reaches Answer first empties it, and the others then find nothing to
 * do. Init keeps the launch and login-day counts in CryptoPrefs.
 */
#include "ads/TumblyAdManager.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "audio/GameAudio.h"
#include "ads/CryptoPrefs.h"
#include "ads/TumblyLog.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/facade/ZeltoSdk.h"

namespace game {
namespace {

// Whole days since the system clock's epoch, so the day changes at midnight UTC, not local
// midnight: 172,799 s gives 1 and 172,800 s gives 2.
int DaysSinceEpoch() {
  using Days = std::chrono::duration<int, std::ratio<86400>>;
  return std::chrono::duration_cast<Days>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Ends one video request: audio back, then the caller's answer, at most once.
void Answer(const std::shared_ptr<TumblyAdManager::VideoCallback>& pending, TumblyVideoStatus status) {
  if (!*pending) return;
  // Taken out and cleared before the call, so a second report arriving from inside the callback
  // finds it empty and returns.
  const TumblyAdManager::VideoCallback callback = std::move(*pending);
  *pending = nullptr;
  GameAudio::ResumeAll();
  callback(status);
}

}  // namespace

REGISTER_COMPONENT(TumblyAdManager);

// The facade reports a channel that cannot be bound to its first caller only; from then on it
// answers without an implementation, which for adverts means "no video, no interstitial".
ZeltoSdk& TumblyAdManager::Facade() {
  try {
    return ZeltoSdk::Instance();
  } catch (const std::exception& error) {
    engine::Log::Error("TumblyAdManager: the channel SDK is not available: {}", error.what());
    return ZeltoSdk::Instance();
  }
}

void TumblyAdManager::Init() {
  if (initialized_) return;
  initialized_ = true;
  CountLaunch();
}

void TumblyAdManager::CountLaunch() {
  CryptoPrefs::SetInt(kLaunchCountKey, CryptoPrefs::GetInt(kLaunchCountKey) + 1);
  const int today = DaysSinceEpoch();
  // The default of -1 matches no current day, so the first launch counts as a login. Three
  // launches spread over two days add 3 launches and 2 login days.
  if (CryptoPrefs::GetInt(kLastLoginDayKey, -1) == today) return;
  CryptoPrefs::SetInt(kLastLoginDayKey, today);
  CryptoPrefs::SetInt(kLoginDaysKey, CryptoPrefs::GetInt(kLoginDaysKey) + 1);
}

void TumblyAdManager::ShowBanner() { Facade().ShowBanner(BannerType::Bottom); }

void TumblyAdManager::HideBanner() { Facade().HideBanner(); }

void TumblyAdManager::ShowInterstitial(IntersCallback /*callback*/, const std::string& interId) {
  ZeltoSdk& facade = Facade();
  if (!facade.GetIntersFlag()) {
    TumblyLog::Info("TumblyAdManager ShowInterstitial " + interId + ": no interstitial ready");
    return;
  }
  facade.ShowInters("unknown", nullptr);
}

void TumblyAdManager::ShowVideo(VideoCallback callback, const std::string& /*place*/) {
  ZeltoSdk& facade = Facade();
  if (!facade.GetVideoFlag()) {
    // Answers directly, not through Answer, because the audio has not been paused yet.
    if (callback) callback(TumblyVideoStatus::NOREADY);
    return;
  }
  // Answer reads an empty callback as already answered and would return without resuming the
  // audio, so a do-nothing one is used.
  if (!callback) callback = [](TumblyVideoStatus) {};
  auto pending = std::make_shared<VideoCallback>(std::move(callback));
  GameAudio::PauseAll();
  facade.ShowVideo("", [pending] { Answer(pending, TumblyVideoStatus::SUCCESS); },
                   [pending] { Answer(pending, TumblyVideoStatus::FAIL); });
  // The channel may have answered inside ShowVideo, and then there is nothing left to time out.
  if (*pending) StartRoutine(TimeOutAnswer(pending));
}

engine::Routine TumblyAdManager::TimeOutAnswer(PendingAnswer pending) {
  co_await engine::WaitForSeconds(kVideoAnswerTimeOutSeconds);
  if (!*pending) co_return;
  engine::Log::Warning("TumblyAdManager: the channel did not answer the video within {} s; it counts as failed",
                       kVideoAnswerTimeOutSeconds);
  Answer(pending, TumblyVideoStatus::FAIL);
}

}  // namespace game
