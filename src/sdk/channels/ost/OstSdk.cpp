/*
 * Translates the game's SDK calls into calls on the channel manager and turns the channel's events
 * back into the game's callbacks. OnCreate must run first: it fills the channel's event slots and
 * makes the Java bridge that Track uses. Login stores its two callbacks, starts the channel login
 * and reports success itself; the channel's own answer later comes back through the same
 * OnLoginResult. Advert calls hand over callbacks that forward to the shared handlers of
 * ZeltoADListener, so a show's results reach whoever listens there.
 */
#include "sdk/channels/ost/OstSdk.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"
#include "sdk/channels/ost/OSTUserExtraData.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"
#include "sdk/facade/SdkClassRegistry.h"
#include "sdk/facade/ZeltoADListener.h"
#include "sdk/facade/ZeltoSdk.h"
#include "sdk/http/XJson.h"

namespace game {

namespace {

// Registration is a side effect of initializing this constant, which is why nothing reads it. The
// class is then created by its full name.
[[maybe_unused]] const bool registered =
    SdkClassRegistry::Register(OstSdk::kClassFullName, [] { return std::make_unique<OstSdk>(); });

const char* Flag(bool value) { return value ? "True" : "False"; }

template <typename... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
  ZeltoSdk::Log(fmt::format(format, std::forward<Args>(args)...));
}

// The four results of a handler, in the channel's order: show success, show fail, clicked, closed.
AdShowCallbacks HandlerCallbacks(ADResultHandler& handler) {
  // The lambdas keep only this pointer, so the handler must outlive every callback made from it.
  // The two empty entries are the reward results, which ShowReward fills in itself.
  ADResultHandler* const h = &handler;
  return {[h] { h->InvokeOnShowSuccess(); }, [h] { h->InvokeOnShowFail(); }, [h] { h->InvokeOnAdClicked(); },
          [h] { h->InvokeOnAdClosed(); }, nullptr, nullptr};
}

nlohmann::json TrackJson(const TrackDictionary& data) {
  nlohmann::json json = nlohmann::json::object();
  // No structured binding here: clang before 16 cannot capture one in a lambda.
  for (const auto& entry : data) {
    // The visit stores the alternative the variant currently holds, so a number stays a JSON
    // number instead of becoming text.
    std::visit([&json, &entry](const auto& held) { json[entry.first] = held; }, entry.second);
  }
  return json;
}

OstSDKManager& Channel() { return OstSDKManager::Instance(); }

}  // namespace

// Fills the channel's event slots, replacing whatever was assigned before. Several of the lambdas
// hold a bare this, so the object must stay alive for as long as the channel can raise these
// events.
void OstSdk::OnCreate() {
  engine::Log::Info("[OstSdk] OnCreate...");
  _hostPlayerJava = std::make_unique<AndroidPlayerBridge>();
  OstSDKInterface& events = Channel()._ostSDKInterface;
  events.OnLoginSuccess = [this](const std::string&) {
    engine::Log::Info("登录成功,进入游戏...");
    engine::Log::Info("Login successful, enter the game...");
    OnLoginResult(true);
  };
  events.OnLoginFail = [this] {
    engine::Log::Error("登录失败！");
    engine::Log::Error("Login failed!");
    OnLoginResult(false);
  };
  events.OnInitSDKSuccessful = [] {
    engine::Log::Info("初始化成功，登录游戏");
    engine::Log::Info("SDK Initialization succeeded. Login to the game");
  };
  events.OnInitSDKFail = [] {
    engine::Log::Error("SDK初始化失败！");
    engine::Log::Error("SDK initialization failed!");
  };
  // A switched account takes the same path as a login, so the role record is submitted again for
  // it.
  events.OnSwitchAccount = [this] {
    engine::Log::Error("切换账号成功！");
    engine::Log::Error("Account switching succeeded");
    OnLoginResult(true);
  };
  events.OnLoginOut = [this] {
    engine::Log::Error("登出账号成功！");
    engine::Log::Error("Account logout succeeded");
    OnLoginOut();
  };
  engine::Log::Info("[OstSdk] OnCreate Done!");
}

// Nothing is started here: success is reported before the call returns, and the fail callback is
// not used.
void OstSdk::InitSdk(SdkAction success, SdkAction /*fail*/) {
  Say("[OstSdk] InitSdk 成功");
  InvokeIfSet(success);
}

void OstSdk::Login(SdkAction success, SdkAction fail) {
  Say("[OstSdk] Login...");
  // Both handlers must be stored before OnLoginResult runs below, because that call invokes one
  // and clears the other.
  _loginSuccess = ActionHandler<>(std::move(success));
  _loginFail = ActionHandler<>(std::move(fail));
  Channel().Login();
  // The game does not wait for the channel; its later answer only repeats the role report.
  OnLoginResult(true);
}

void OstSdk::OnLoginResult(bool result) {
  if (!result) {
    _loginFail.Invoke(true);
    _loginSuccess.Clear();
    return;
  }
  _loginSuccess.Invoke(true);
  Channel().submitExtraData(OSTUserExtraData::Placeholder(engine::Device::UniqueIdentifier()));
  _loginFail.Clear();
}

void OstSdk::OnLoginOut() {
  Say("[OstSdk] OnLoginOut");
  const ChannelName channel = SubChannel();
  // On other sub-channels a logout is only logged and the game keeps running.
  if (channel != ChannelName::_4399 && channel != ChannelName::_4399_AD) return;
  Say("[OstSdk] _4399,_4399_AD 特殊处理，登出时杀掉游戏进程");
  // The channel's exit is called only where it is supported, while the application quits in either
  // case.
  if (IsSupportExitRetention()) Exit();
  engine::Application::Quit();
}

void OstSdk::ShowBanner(BannerType bannerType) {
  // The channel takes the banner type as decimal text, so a type with value 2 is passed as "2".
  const std::string arg = std::to_string(static_cast<std::int32_t>(bannerType));
  Say("[OstSdk] ShowBanner arg：{}", arg);
  Channel().ShowBanner(arg, HandlerCallbacks(ZeltoADListener::BannerHandler));
}

void OstSdk::HideBanner() {
  Say("[OstSdk] HideBanner");
  Channel().HidenBanner();
}

bool OstSdk::HasInters() {
  const bool flag = Channel().IsInterFlag();
  Say("[OstSdk] HasInters flag:{}", Flag(flag));
  return flag;
}

void OstSdk::ShowInters(const std::string& scene, SdkAction onClose) {
  Say("[OstSdk] ShowInters scene:{}", scene);
  AdShowCallbacks callbacks = HandlerCallbacks(ZeltoADListener::InterHandler);
  // Replaces the plain closed callback with one that tells the shared handler first and then this
  // caller's onClose. The other three results still go only to the shared handler.
  callbacks.closed = [onClose = std::move(onClose)] {
    ZeltoADListener::InterHandler.InvokeOnAdClosed();
    InvokeIfSet(onClose);
  };
  Channel().ShowInters(std::move(callbacks));
}

bool OstSdk::HasBigNative() {
  const bool flag = Channel().IsBigNativeFlag();
  Say("[OstSdk] HasBigNative flag:{}", Flag(flag));
  return flag;
}

void OstSdk::ShowBigNative(const std::string& scene) {
  Say("[OstSdk] ShowBigNative scene:{}", scene);
  Channel().ShowBigNative(HandlerCallbacks(ZeltoADListener::BigNativeHandler));
}

void OstSdk::HideBigNative() {
  Say("[OstSdk] HideBigNative");
  Channel().HidenBigNative();
}

void OstSdk::ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail) {
  Say("[OstSdk] ShowVideo sceneName：{}", sceneName);
  // Two sets of callbacks travel together: success and fail answer whether the reward was earned,
  // while the shared handler hears about the show itself. A video can therefore report a
  // successful show and still end in fail.
  Channel().ShowReward(std::move(success), std::move(fail), HandlerCallbacks(ZeltoADListener::VideoHandler));
}

bool OstSdk::HasVideo() {
  const bool flag = Channel().IsVideoFlag();
  Say("[OstSdk] HasVideo flag：{}", Flag(flag));
  return flag;
}

void OstSdk::ShowFloatIconAd(float posX, float posY) {
  Say("[OstSdk] ShowFloatIconAd posX：{} posY:{}", posX, posY);
  Channel().ShowFloatIcon(posX, posY, HandlerCallbacks(ZeltoADListener::FloatIconHandler));
}

void OstSdk::HideFloatIcon() {
  Say("[OstSdk] HideFloatIcon");
  Channel().HidenFloatIcon();
}

bool OstSdk::IsSupportExitRetention() {
  const bool flag = Channel().isSupportExit();
  Say("[OstSdk] isSupportExit flag:{}", Flag(flag));
  return flag;
}

void OstSdk::PopUpExitRetention() {
  Say("[OstSdk] PopUpExitRetention");
  Channel().Exit();
}

// The answer does not depend on IsSupportExitRetention, which asks the channel.
bool OstSdk::HasExit() {
  Say("[OstSdk] HasExit 返回true");
  return true;
}

void OstSdk::Exit() {
  Say("[OstSdk] Exit");
  Channel().Exit();
}

// The cast does not check the range, so the result may be a value without a name, which
// GetChannelName allows for when it logs.
ChannelName OstSdk::SubChannel() { return static_cast<ChannelName>(Channel().RequestChannelValue()); }

ChannelName OstSdk::GetChannelName() {
  const ChannelName name = SubChannel();
  // A number the enumeration does not name prints as the number, as an enum's text does.
  const std::string_view text = ToString(name);
  Say("[OstSdk] GetChannelName result:{}",
      text.empty() ? std::to_string(static_cast<std::int32_t>(name)) : std::string(text));
  return name;
}

// True for everything except the two overseas channels, including a sub-channel number that has no
// name.
bool OstSdk::HasGameCounsel() {
  const ChannelName name = SubChannel();
  return name != ChannelName::HuaWei_Sea && name != ChannelName::Honor_Sea;
}

bool OstSdk::HasMoreGame() {
  const bool flag = SubChannel() == ChannelName::Oppo;
  Say("[OstSdk] HasMoreGame flag:{} ", Flag(flag));
  return flag;
}

void OstSdk::OpenMoreGame() {
  Say("[OstSdk] OpenMoreGame");
  Channel().OpenMoreGame();
}

bool OstSdk::GetSpecialGameSwitch() {
  const bool result = Channel().getCustomSwitch();
  Say("[OstSdk] GetSpecialGameSwitch result：{}", Flag(result));
  return result;
}

// Events go over the Java bridge as one JSON text holding name, data and numeric level, whereas
// TrackUserProperty goes through the channel's interface object. The bridge exists only after
// OnCreate.
void OstSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
  Say("[OstSdk] Track eventName：{} items:{} level:{}", eventName, XJson::ToJson(items), ToString(level));
  const nlohmann::json event = {{"eventName", eventName},
                                {"data", TrackJson(KVItemsExtension::ToTrackDictionaryData(items))},
                                {"level", static_cast<std::int32_t>(level)}};
  _hostPlayerJava->Call("ReportEvent", XJson::Dump(event));
}

void OstSdk::TrackUserProperty(const KVItems& items) {
  Say("[OstSdk] TrackUserProperty items:{}", XJson::ToJson(items));
  Channel()._ostSDKInterface.setUserProperty(XJson::Dump(TrackJson(KVItemsExtension::ToTrackDictionaryData(items))));
}

}  // namespace game
