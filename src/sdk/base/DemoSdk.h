#pragma once
#include <string_view>

#include "sdk/base/BaseSdk.h"

namespace game {

// The fallback of channels without an implementation: init and login succeed at once, and
// everything else keeps the catalogue's defaults.
class DemoSdk : public BaseSdk {
 public:
  void OnCreate() override {}
  void InitSdk(SdkAction success, SdkAction fail) override;
  void LoginGoogle(LoginGoogleSuccess success, SdkAction fail) override;
  void Login(SdkAction success, SdkAction fail) override;

 private:
  static void Log(std::string_view content);
};

}  // namespace game
