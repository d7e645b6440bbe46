/*
 * Answers channel operations with immediate success and a console line in most cases. Callbacks
 * run before the method returns, so a caller must have its own state ready before the call. Fail
 * and cancel callbacks are accepted but not called, and no state is kept, so the methods need no
 * order among themselves.
 */
#include "sdk/base/ZeltoTestSdk.h"

#include "engine/core/Log.h"
#include "sdk/base/TestAccount.h"

namespace game {

void ZeltoTestSdk::OnCreate() {
  engine::Log::Info("[ZeltoTestSdk] OnCreate...");
  engine::Log::Info("[ZeltoTestSdk] OnCreate Done!");
}

void ZeltoTestSdk::InitSdk(SdkAction success, SdkAction) {
  engine::Log::Info("[ZeltoTestSdk] InitSdk 成功！");
  InvokeIfSet(success);
}

// The success callback receives the fixed id and token of TestAccount, so each login yields the
// same account.
void ZeltoTestSdk::LoginGoogle(LoginGoogleSuccess success, SdkAction) {
  engine::Log::Info("[ZeltoTestSdk] Login 成功！");
  InvokeIfSet(success, TestAccount::kId, TestAccount::kToken);
}

// Unlike LoginGoogle, this passes no account data and writes no log line.
void ZeltoTestSdk::Login(SdkAction success, SdkAction) { InvokeIfSet(success); }

void ZeltoTestSdk::ShowVideo(const std::string&, SdkAction success, SdkAction) {
  engine::Log::Info("[ZeltoTestSdk] ShowVideo 成功！");
  InvokeIfSet(success);
}

bool ZeltoTestSdk::HasVideo() {
  engine::Log::Info("[ZeltoTestSdk] HasVideo 返回true");
  return true;
}

bool ZeltoTestSdk::CanShareRecord() {
  engine::Log::Info("[ZeltoTestSdk] CanShareRecord 返回true");
  return true;
}

void ZeltoTestSdk::ShareRecord(SdkAction success, SdkMessageAction, SdkAction, const std::string&,
                               const std::vector<std::string>&) {
  engine::Log::Info("[ZeltoTestSdk] ShareRecord 分享成功!");
  InvokeIfSet(success);
}

void ZeltoTestSdk::ShareApp(const std::string&, const std::string&, const std::string&, SdkAction result) {
  engine::Log::Info("[ZeltoTestSdk] ShareApp 分享成功!");
  InvokeIfSet(result);
}

}  // namespace game
