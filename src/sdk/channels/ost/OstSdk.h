#pragma once
#include <memory>
#include <string>

#include "sdk/base/BaseSdk.h"
#include "sdk/channels/ost/AndroidPlayerBridge.h"
#include "sdk/facade/ActionHandler.h"

namespace game {

// The implementation of the Android channel Ost ("Zelto.OstSdk"): a thin adapter over the Ost
// channel SDK. Adverts report through ZeltoADListener's handlers; a login succeeds at once
// without waiting for the channel.
class OstSdk : public BaseSdk {
 public:
  static constexpr const char* kClassFullName = "Zelto.OstSdk";

  void OnCreate() override;
  void InitSdk(SdkAction success, SdkAction fail) override;
  void Login(SdkAction success, SdkAction fail) override;
  void ShowBanner(BannerType bannerType) override;
  void HideBanner() override;
  bool HasInters() override;
  void ShowInters(const std::string& scene, SdkAction onClose) override;
  bool HasBigNative() override;
  void ShowBigNative(const std::string& scene) override;
  void HideBigNative() override;
  void ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail) override;
  bool HasVideo() override;
  void ShowFloatIconAd(float posX, float posY) override;
  void HideFloatIcon() override;
  bool IsSupportExitRetention() override;
  void PopUpExitRetention() override;
  bool HasExit() override;
  void Exit() override;
  ChannelName GetChannelName() override;
  bool HasGameCounsel() override;
  bool HasMoreGame() override;
  void OpenMoreGame() override;
  bool GetSpecialGameSwitch() override;
  void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
  void TrackUserProperty(const KVItems& items) override;

  void OnLoginResult(bool result);
  void OnLoginOut();

 private:
  ChannelName SubChannel();

  ActionHandler<> _loginSuccess;
  ActionHandler<> _loginFail;
  std::unique_ptr<AndroidPlayerBridge> _hostPlayerJava;
};

}  // namespace game
