#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/channels/ost/AdParams.h"

namespace game {

// The Ost channel SDK's event slots. They are assigned, not added to: the last assignment wins.
struct OstSDKInterface {
  using AdResult = std::function<void(const AdParams&)>;

  std::function<void(const std::string& msg)> OnLoginSuccess;
  std::function<void()> OnLoginFail;
  std::function<void()> OnLoginOut;
  std::function<void()> OnInitSDKSuccessful;
  std::function<void()> OnInitSDKFail;
  std::function<void()> OnSwitchAccount;
  AdResult OnSplashResult;
  AdResult OnBannerResult;
  AdResult OnIntersResult;
  AdResult OnVideoResult;
  AdResult OnNativeResult;
  AdResult OnFloatIconResult;
  AdResult OnNativeLucencyResult;
  std::function<void(std::int32_t code)> OnRewardVideo;

  // Takes user properties as JSON (stand-in: recorded in the host call log).
  void setUserProperty(const std::string& json) const;
};

}  // namespace game
