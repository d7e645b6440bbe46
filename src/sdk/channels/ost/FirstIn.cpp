/*
 * Installs the channel's account event handlers and starts the splash advert. Awake settles which
 * copy survives, and only that copy goes on to Init, so a duplicate waking up does not install the
 * handlers again.
 */
#include "sdk/channels/ost/FirstIn.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/channels/ost/OSTUserExtraData.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"

namespace game {

REGISTER_COMPONENT(FirstIn);

namespace {
engine::Ref<FirstIn>& TheInstance() {
  static engine::Ref<FirstIn> instance;
  return instance;
}
}  // namespace

FirstIn* FirstIn::Instance() { return TheInstance().Get(); }

void FirstIn::Awake() {
  // An empty reference means no copy has claimed the place yet; a second Awake on the same
  // component also passes this test.
  if (TheInstance() && TheInstance().Get() != this) {
    engine::Destroy(&GetObject());
    return;
  }
  TheInstance() = this;
  engine::DontDestroyOnLoad(&GetObject());
  Init();
}

void FirstIn::Init() {
  OstSDKManager& channel = OstSDKManager::Instance();
  OstSDKInterface& events = channel._ostSDKInterface;
  // The handlers capture nothing and look the manager up when they run, so they do not depend on
  // this component staying alive. Assigning them replaces earlier handlers.
  events.OnLoginSuccess = [](const std::string&) {
    engine::Log::Info("登录成功,进入游戏...");
    OstSDKManager::Instance().submitExtraData(OSTUserExtraData::Placeholder("角色_ID"));
  };
  events.OnLoginFail = [] { engine::Log::Error("登录失败！"); };
  events.OnLoginOut = [] { engine::Log::Info("用户账号登出！"); };
  events.OnInitSDKSuccessful = [] { engine::Log::Info("初始化成功，登录游戏"); };
  events.OnInitSDKFail = [] { engine::Log::Error("SDK初始化失败！"); };
  events.OnSwitchAccount = [] {
    engine::Log::Error("切换账号成功！");
    engine::Log::Error("Account switching succeeded");
  };
  // Comes after the handlers are assigned, so an account event raised from here on finds them in
  // place.
  if (!channel.IsLogin) channel.ShowSplash(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace game
