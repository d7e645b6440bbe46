#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/TumblySingleton.h"
#include "ads/TumblyVideoStatus.h"

namespace game {

// The game's rewarded-video request over the publisher's adapter. One video at a time: a request
// made while another is still unanswered (a second tap, a tap on another reward button) is
// refused, and each request takes only its first final answer, so one successful video runs its
// success action exactly once. A channel that never answers frees the next request when the
// adapter times it out as a failed video. The record lives here, on the persistent publisher object, so a
// scene reload in between changes none of this.
class TBRewardAd : public TumblySingleton<TBRewardAd> {
 public:
  using Action = std::function<void()>;

  // Returns false (with a warning) when refused because a video is still running.
  bool ShowRV(const std::string& position, Action success, Action not_success = nullptr, bool showPop = false);
  bool IsWaitingForVideo() const { return current_ != nullptr; }

 private:
  struct Request {
    Action success;
    Action notSuccess;
    bool showPop = false;
    bool answered = false;
  };

  static void OnStatus(const engine::Ref<TBRewardAd>& self, const std::shared_ptr<Request>& request,
                       TumblyVideoStatus status);
  static void Fail(const Request& request, const char* term);

  std::shared_ptr<Request> current_;
};

}  // namespace game
