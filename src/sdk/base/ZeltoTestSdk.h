#pragma once
#include "sdk/base/BaseSdk.h"

namespace game {

// A channel stand-in for trying the game's flows: adverts and shares succeed, and it writes to
// the console whatever the SDK's debug switch says. Bound only by a build that names it.
class ZeltoTestSdk : public BaseSdk {
 public:
  void OnCreate() override;
  void InitSdk(SdkAction success, SdkAction fail) override;
  void LoginGoogle(LoginGoogleSuccess success, SdkAction fail) override;
  void Login(SdkAction success, SdkAction fail) override;
  void ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail) override;
  bool HasVideo() override;
  bool CanShareRecord() override;
  void ShareRecord(SdkAction success, SdkMessageAction fail, SdkAction cancel, const std::string& title,
                   const std::vector<std::string>& topics) override;
  void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                SdkAction result) override;
};

}  // namespace game
