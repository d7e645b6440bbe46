/*
 * Keeps one advert of a given type loaded and reports advert events. Init copies the advert ids,
 * makes the first load and sets a delayed reload; loadAD works through the ids in turn. OnLoad,
 * OnShow and OnClose update the flags and the failure count that decide whether loadAD may act.
 * AdCallback and RewardCallBack pass results to the channel's events.
 */
#include "sdk/channels/ost/NoxAdInterface.h"

#include "sdk/channels/ost/AdParams.h"
#include "sdk/channels/ost/standin/AnalyticsManager.h"
#include "sdk/channels/ost/standin/HttpRequest.h"
#include "sdk/channels/ost/standin/NoxControl.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"

namespace game {

void NoxAdInterface::Init(NoxAdType type) {
  adtype = type;
  const NoxControl& control = NoxControl::Instance();
  // The lists are copied before the first loadAD, which reads them. A later change in NoxControl
  // is not seen until Init runs again.
  bannerAdvertId = control.bannerAdvertId;
  intersAdvertId = control.intersAdvertId;
  incentiveVideoAdvertId = control.incentiveVideoAdvertId;
  nativeBannerAdvertId = control.nativeBannerAdvertId;
  nativeIntersAdvertId = control.nativeIntersAdvertId;
  nativeBigPictureAdvertId = control.nativeBigPictureAdvertId;
  floatIconAdvertId = control.floatIconAdvertId;
  loadAD(type);
  // The delayed callback holds a raw this, so it first checks this weak pointer and does nothing
  // once lifetime_ has gone.
  const std::weak_ptr<int> alive = lifetime_;
  HttpRequest::Instance().setDelayTime(kReloadSeconds, -1, [this, alive, type] {
    if (!alive.expired()) loadAD(type);
  });
}

// The pointer leads into this object's own lists. Null means the type has no list, and loadAD then
// requests nothing.
const std::vector<std::string>* NoxAdInterface::IdsOf(NoxAdType type) const {
  switch (type) {
    case NoxAdType::Banner: return &bannerAdvertId;
    case NoxAdType::Interst: return &intersAdvertId;
    case NoxAdType::Reward:
    case NoxAdType::HiddenVideo: return &incentiveVideoAdvertId;
    case NoxAdType::NativeBig: return &nativeBigPictureAdvertId;
    case NoxAdType::FloatIcon: return &floatIconAdvertId;
    case NoxAdType::NativeBanner: return &nativeBannerAdvertId;
    case NoxAdType::NativeInterst: return &nativeIntersAdvertId;
    default: return nullptr;
  }
}

void NoxAdInterface::loadAD(NoxAdType type) {
  // Nothing is requested while an advert is loaded or after more than kMaxFailures failures in a
  // row. OnShow and OnClose clear that count and so allow loading again.
  if (isload || failnum > kMaxFailures) return;
  const std::vector<std::string>* ids = IdsOf(type);
  if (ids != nullptr && !ids->empty()) {
    // A hidden video takes the id after the rewarded one at the same count.
    const std::int32_t offset = type == NoxAdType::HiddenVideo ? 1 : 0;
    const auto count = static_cast<std::int32_t>(ids->size());
    // The remainder wraps round the list: with three ids and nextnum 4, a rewarded video takes
    // index 1 and a hidden one index 2. With a single id both take the same one.
    adid = (*ids)[static_cast<std::size_t>((nextnum + offset) % count)];
    load(adid);
  }
  // Moves on whether or not the load succeeds, so a retry after a failure tries the next id.
  ++nextnum;
}

void NoxAdInterface::OnLoad(bool loads, const std::string& /*msg*/) {
  isload = loads;
  // Counts failures in a row; one success starts it again at zero.
  failnum = loads ? 0 : failnum + 1;
}

void NoxAdInterface::OnShow(bool show, const std::string& /*msg*/) {
  isShow = show;
  failnum = 0;
}

void NoxAdInterface::OnClose() {
  failnum = 0;
  // Must be cleared before loadAD, which returns at once while it is set.
  isload = false;
  isShow = false;
  loadAD(adtype);
}

void NoxAdInterface::AdCallback(const std::string& id, std::int32_t adStatus, std::int32_t adType) {
  // The source field carries the type as text, so type 4 gives "4".
  const AdParams params{"weixin", id, std::to_string(adType), adType, adStatus, ""};
  OstSDKInterface& events = OstSDKManager::Instance()._ostSDKInterface;
  // An event without a handler is skipped, since calling an empty function would throw.
  const auto raise = [&params](const OstSDKInterface::AdResult& event) {
    if (event) event(params);
  };
  switch (adType) {
    case AdParams::AD_TYPE_SPLASH: raise(events.OnSplashResult); break;
    case AdParams::AD_TYPE_BANNER: raise(events.OnBannerResult); break;
    case AdParams::AD_TYPE_INTERSTITIAL: raise(events.OnIntersResult); break;
    case AdParams::AD_TYPE_VIDEO: raise(events.OnVideoResult); break;
    case AdParams::AD_TYPE_NATIVEBIG: raise(events.OnNativeResult); break;
    case AdParams::AD_TYPE_FLOAT_ICON: raise(events.OnFloatIconResult); break;
    case AdParams::AD_TYPE_NATIVE_LUCENCY: raise(events.OnNativeLucencyResult); break;
    // Other types raise no event but are still tracked below.
    default: break;
  }
  // Counted after the event is raised, so a banner handler still sees the count from before this
  // close.
  if (adType == AdParams::AD_TYPE_BANNER && adStatus == AdParams::AD_CLOSE) ++NoxControl::Instance().bannerCloseNum;
  AnalyticsManager::Instance().TrackAdEvent(params);
}

// A reward raises OnRewardVideo alone, without an AdParams record or analytics.
void NoxAdInterface::RewardCallBack(std::int32_t code) {
  const auto& event = OstSDKManager::Instance()._ostSDKInterface.OnRewardVideo;
  if (event) event(code);
}

}  // namespace game
