/*
 * Plays the part of an advert slot by answering load, show and hide requests from a simulated
 * outcome. Present() is the centre: it checks the overlay and the load state, reports the result,
 * then either switches a strip on or opens a full-screen advert that ends in
 * OnFullScreenFinished(). Results go to the slot's own On... hooks, to AdCallback() and to the
 * caller's callbacks. The slots share one overlay, so a full-screen advert opened by one slot
 * holds up or turns away those of the others.
 */
#include "sdk/channels/ost/standin/SimulatedAdSlot.h"

#include "engine/core/Log.h"
#include "sdk/channels/ost/AdParams.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace game {

namespace {

constexpr std::int32_t kRewardEarned = 1;
constexpr std::int32_t kRewardCancelled = 0;

// Callers may leave callbacks unset; invoking an empty std::function would throw
// std::bad_function_call.
void Call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

std::int32_t SimulatedAdSlot::ChannelAdType() const {
  switch (adtype) {
    case NoxAdType::Splash: return AdParams::AD_TYPE_SPLASH;
    case NoxAdType::Banner: return AdParams::AD_TYPE_BANNER;
    case NoxAdType::Interst: return AdParams::AD_TYPE_INTERSTITIAL;
    case NoxAdType::Reward: return AdParams::AD_TYPE_VIDEO;
    case NoxAdType::NativeBig: return AdParams::AD_TYPE_NATIVEBIG;
    case NoxAdType::FloatIcon: return AdParams::AD_TYPE_FLOAT_ICON;
    default: return AdParams::AD_TYPE_UNKNOW;
  }
}

bool SimulatedAdSlot::IsStrip() const { return adtype == NoxAdType::Banner || adtype == NoxAdType::FloatIcon; }

// Any kind but Banner is taken for the float icon, so call this only after IsStrip() has said yes.
void SimulatedAdSlot::SetStripVisible(bool visible) const {
  SimulatedAdOverlay& overlay = SimulatedAdOverlay::Instance();
  if (adtype == NoxAdType::Banner) {
    overlay.SetBannerVisible(visible);
  } else {
    overlay.SetFloatIconVisible(visible);
  }
}

void SimulatedAdSlot::load(const std::string& id) {
  const bool filled = AdSimulation::Outcome() != SimulatedAdOutcome::NoFill;
  OnLoad(filled, filled ? "" : "no fill");
  AdCallback(id, filled ? AdParams::AD_LOAD_SUCCESS : AdParams::AD_LOAD_FAILED, ChannelAdType());
}

SimulatedAdOverlay::Kind SimulatedAdSlot::OverlayKind() const {
  if (adtype == NoxAdType::Reward) return SimulatedAdOverlay::Kind::RewardedVideo;
  if (adtype == NoxAdType::Splash) return SimulatedAdOverlay::Kind::Splash;
  return SimulatedAdOverlay::Kind::Interstitial;
}

void SimulatedAdSlot::Present(AdShowCallbacks callbacks) {
  // Checked before the load state, so a waiting rewarded video has its load and outcome judged
  // when Present() runs again, not when it was asked for.
  if (!IsStrip() && SimulatedAdOverlay::Instance().IsOpen()) return WaitOrRefuse(std::move(callbacks));
  if (!isLoad() || AdSimulation::Outcome() == SimulatedAdOutcome::Fail) {
    // A slot that was never loaded skips the channel report, but the caller still gets both
    // failure answers.
    if (isLoad()) {
      OnShow(false, "show failed");
      AdCallback(adid, AdParams::AD_SHOW_FAILED, ChannelAdType());
    }
    Call(callbacks.showFail);
    Call(callbacks.notRewarded);
    return;
  }
  OnShow(true, "");
  AdCallback(adid, AdParams::AD_SHOW_SUCCESS, ChannelAdType());
  Call(callbacks.showSuccess);
  if (IsStrip()) {
    SetStripVisible(true);
    return;
  }
  // The lambda keeps a plain pointer to this slot, so the slot has to outlive the advert.
  SimulatedAdOverlay::Instance().Open(OverlayKind(), [this, callbacks](bool completed) {
    OnFullScreenFinished(callbacks, completed);
  });
}

void SimulatedAdSlot::WaitOrRefuse(AdShowCallbacks callbacks) {
  if (adtype == NoxAdType::Reward) {
    engine::Log::Info("[OstSDK] A rewarded video waits for the advert on screen to close");
    SimulatedAdOverlay::Instance().WhenFree([this, callbacks = std::move(callbacks)] { Present(callbacks); });
    return;
  }
  engine::Log::Info("[OstSDK] An advert is on screen: advert {} is not shown", adid);
  AdCallback(adid, AdParams::AD_SHOW_FAILED, ChannelAdType());
  Call(callbacks.showFail);
}

// The reward answer goes out before the close notices, so a handler of closed already knows
// whether the player earned it.
void SimulatedAdSlot::OnFullScreenFinished(const AdShowCallbacks& callbacks, bool completed) {
  if (adtype == NoxAdType::Reward) {
    RewardCallBack(completed ? kRewardEarned : kRewardCancelled);
    Call(completed ? callbacks.rewarded : callbacks.notRewarded);
  }
  AdCallback(adid, AdParams::AD_CLOSE, ChannelAdType());
  Call(callbacks.closed);
  OnClose();
}

void SimulatedAdSlot::hide() {
  if (IsStrip()) {
    SetStripVisible(false);
    AdCallback(adid, AdParams::AD_CLOSE, ChannelAdType());
  }
  // For a full-screen kind this is the whole of hide(): the overlay is left alone, and AD_CLOSE
  // comes from OnFullScreenFinished().
  OnClose();
}

}  // namespace game
