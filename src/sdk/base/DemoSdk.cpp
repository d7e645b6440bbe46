/*
 * Completes init and both logins inside the call itself, handing LoginGoogle's caller a fixed test
 * identity; the fail callbacks are left unnamed and never run.
 */
#include "sdk/base/DemoSdk.h"

#include <string>

#include "sdk/base/TestAccount.h"

namespace game {

void DemoSdk::Log(std::string_view content) { BaseSdk::Log("[DEMO_SDK] " + std::string(content)); }

void DemoSdk::InitSdk(SdkAction success, SdkAction) {
  Log("InitSdk 直接成功");
  InvokeIfSet(success);
}

void DemoSdk::LoginGoogle(LoginGoogleSuccess success, SdkAction) {
  Log("Login 直接成功");
  InvokeIfSet(success, TestAccount::kId, TestAccount::kToken);
}

void DemoSdk::Login(SdkAction success, SdkAction) {
  Log("Login 直接成功");
  InvokeIfSet(success);
}

}  // namespace game
