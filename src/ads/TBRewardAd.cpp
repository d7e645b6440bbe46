/*
 * Turns the adapter's status reports into one success or failure per request. ShowRV records the
 * request in current_ and gives the adapter a callback that shares it. OnStatus passes over SHOW
 * and CLOSE, takes the first other status as the answer, and runs the matching action.
 */
#include "ads/TBRewardAd.h"

#include "ads/PopupView.h"
#include "ads/TumblyAdManager.h"
#include "app/EnumUtility.h"
#include "app/Localization.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(TBRewardAd);

bool TBRewardAd::ShowRV(const std::string& position, Action success, Action not_success, bool showPop) {
  if (current_) {
    engine::Log::Warning("TBRewardAd: a rewarded video is still running; {} is not shown", position);
    return false;
  }
  auto request = std::make_shared<Request>(Request{std::move(success), std::move(not_success), showPop});
  // Set before ShowVideo, which may answer within the call, for example with NOREADY. Set
  // afterwards, current_ would keep a finished request and refuse the next ones.
  current_ = request;
  TumblyAdManager::Instance().ShowVideo(
      [self = engine::Ref<TBRewardAd>(this), request](TumblyVideoStatus status) { OnStatus(self, request, status); },
      position);
  return true;
}

void TBRewardAd::OnStatus(const engine::Ref<TBRewardAd>& self, const std::shared_ptr<Request>& request,
                          TumblyVideoStatus status) {
  engine::Log::Info("TumblyAdManager TBRewardAd {}", EnumUtility::TypeToKey(status));
  if (status == TumblyVideoStatus::SHOW || status == TumblyVideoStatus::CLOSE || request->answered) return;
  request->answered = true;
  // Freed before the action runs, so the action can itself call ShowRV; the comparison leaves a
  // newer request in place.
  if (TBRewardAd* ad = self.Get(); ad != nullptr && ad->current_ == request) ad->current_ = nullptr;
  switch (status) {
    case TumblyVideoStatus::SUCCESS:
      if (request->success) request->success();
      return;
    case TumblyVideoStatus::NONET: return Fail(*request, "AD/NONET");
    case TumblyVideoStatus::NOREADY: return Fail(*request, "AD/NOREADY");
    default: return Fail(*request, "AD/BREAK");
  }
}

void TBRewardAd::Fail(const Request& request, const char* term) {
  if (request.showPop) {
    PopupView::Show(request.notSuccess, false, Localization::Translate(term), true);
  } else if (request.notSuccess) {
    request.notSuccess();
  }
}

}  // namespace game
