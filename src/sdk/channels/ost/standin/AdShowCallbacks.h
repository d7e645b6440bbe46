#pragma once
#include <functional>

namespace game {

// What the channel SDK reports about one advert show; any may be empty.
struct AdShowCallbacks {
  std::function<void()> showSuccess;
  std::function<void()> showFail;
  std::function<void()> clicked;
  std::function<void()> closed;
  // Rewarded videos only: the reward was earned, or not (closed early, failed, not loaded).
  std::function<void()> rewarded;
  std::function<void()> notRewarded;
};

}  // namespace game
