#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/channels/ost/OSTUserExtraData.h"
#include "sdk/channels/ost/standin/AdShowCallbacks.h"
#include "sdk/channels/ost/standin/OstSDKInterface.h"

namespace game {

// The Ost channel SDK's manager (stand-in). The account answers come on the next pump of the
// main thread, as the channel's would; adverts are the simulated slots of NoxControl. Every call
// is written to the host call log. The sub-channel and the switches are settings, for tests and
// headless runs.
class OstSDKManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  static OstSDKManager& Instance();

  static inline std::int32_t SubChannel = -1;
  static inline bool SupportsExit = false;
  static inline bool CustomSwitch = false;

  void Start() override;

  void Login();
  void submitExtraData(const OSTUserExtraData& record);
  void Exit();
  void ShowSplash(Action showSuccess, Action showFail, Action clicked, Action closed);
  void ShowBanner(const std::string& arg, AdShowCallbacks callbacks);
  void HidenBanner();
  bool IsInterFlag();
  void ShowInters(AdShowCallbacks callbacks);
  bool IsBigNativeFlag();
  void ShowBigNative(AdShowCallbacks callbacks);
  void HidenBigNative();
  // success when the reward is earned, fail otherwise (closed early, failed, nothing loaded).
  void ShowReward(Action success, Action fail, AdShowCallbacks callbacks);
  bool IsVideoFlag();
  void ShowFloatIcon(float posX, float posY, AdShowCallbacks callbacks);
  void HidenFloatIcon();
  bool isSupportExit();
  void OpenMoreGame();
  bool getCustomSwitch();
  std::int32_t RequestChannelValue();

  bool IsLogin = false;
  OstSDKInterface _ostSDKInterface;
};

}  // namespace game
