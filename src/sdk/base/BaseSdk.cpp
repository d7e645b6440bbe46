/*
 * Gives the SDK's features a default behaviour that works without a channel SDK: calls are logged,
 * queries answer with a fixed value such as false or an empty text, and many requests report
 * failure through their callback. Some methods do real work: HTTP requests through a client
 * created on first use, time and IP lookups, toasts, device and screen values, and quitting.
 * Others run no callback at all, so code that waits for one needs another way to go on. The HTTP
 * client is the only state the methods share.
 */
#include "sdk/base/BaseSdk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "sdk/SdkLog.h"
#include "sdk/base/RuntimePlatform.h"
#include "sdk/base/SimpleWeChatGameClubBtn.h"
#include "sdk/base/ToastGUI.h"
#include "sdk/http/CommonTool.h"
#include "sdk/http/HttpApi.h"
#include "sdk/http/JsonRedaction.h"
#include "sdk/http/XHttpClientInstance.h"
#include "sdk/http/XJson.h"

namespace game {
namespace {

// These two texts reach callers as failure messages. Record sharing, game club data, ranking and
// cloud archive use the first; share tasks and the sidebar use the second, so a caller comparing
// texts has to know both.
constexpr const char* kNoSupport = "no support";
constexpr const char* kNotSupport = "not support";

// Goes through nlohmann's conversion, so a type needs a to_json, its own or the library's, before
// it can be logged this way.
template <typename T>
std::string JsonText(const T& value) {
  return XJson::Dump(nlohmann::json(value));
}

// Header values often carry credentials, so the debug line names the headers only.
std::string RedactedHeaders(const engine::HttpHeaders& header) {
  // Starts as an object so that a request without headers prints {} and not null, which is what a
  // default json value dumps as.
  nlohmann::json redacted = nlohmann::json::object();
  for (const auto& entry : header) redacted[entry.first] = "<redacted>";
  return XJson::Dump(redacted);
}

std::string Vector2Text(glm::vec2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string RectText(const engine::ScreenRect& rect) {
  return fmt::format("(x:{}, y:{}, width:{}, height:{})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

BaseSdk::BaseSdk() = default;
BaseSdk::~BaseSdk() = default;

void BaseSdk::Log(std::string_view line) { SdkLog::Write(line); }

// Creates the client's holder on the first request and keeps it in httpClient_ for later ones.
// HttpPost and HttpGet both get their client here, so they share one.
XHttpClient& BaseSdk::HttpClient() {
  if (!httpClient_) httpClient_ = XHttpClientInstance::CreateInstance();
  return httpClient_->Client();
}

// Login.

void BaseSdk::LoginGoogle(LoginGoogleSuccess, SdkAction) { Log("[BaseSdk] LoginGoogle 空实现！"); }

// Neither this nor LoginGoogle runs a callback, not even the second one, so a caller must not hold
// up its flow for an answer.
void BaseSdk::Login(SdkAction, SdkAction) { Log("[BaseSdk] Login 空实现！"); }

// Adverts.

void BaseSdk::ShowVideo(const std::string& sceneName, SdkAction, SdkAction fail) {
  Log("[BaseSdk] ShowVideo 空实现！sceneName：" + sceneName + " 触发失败回调");
  // Only the failure callback is used. The success parameter is left unnamed, so a reward that
  // hangs on it is not granted here.
  InvokeIfSet(fail);
}

bool BaseSdk::HasVideo() {
  Log("[BaseSdk] HasVideo 默认返回:false");
  return false;
}

bool BaseSdk::IsClickTriggerVideo() {
  Log("[BaseSdk] IsClickTriggerVideo 默认返回:false");
  return false;
}

bool BaseSdk::HasInters() {
  Log("[BaseSdk] HasInters 默认返回:false");
  return false;
}

// No advert appears, yet onClose is still called, because a caller that continues its game from
// that callback would otherwise stand still.
void BaseSdk::ShowInters(const std::string& scene, SdkAction onClose) {
  Log("[BaseSdk] ShowInters  空实现！ sceneName：" + scene);
  Log("[BaseSdk] ShowInters  触发onclose");
  InvokeIfSet(onClose);
}

void BaseSdk::ShowInterstitial(const std::string& sceneName, SdkAction onShow, SdkAction onClose) {
  Log("[BaseSdk] ShowInterstitial 空实现！sceneName：" + sceneName);
  Log("[BaseSdk] ShowInterstitial  onShow");
  Log("[BaseSdk] ShowInterstitial  onClose");
  // onShow has to come before onClose: a caller that pauses in the first and resumes in the second
  // ends up resumed.
  InvokeIfSet(onShow);
  InvokeIfSet(onClose);
}

void BaseSdk::ShowBanner(BannerType bannerType) {
  Log(fmt::format("[BaseSdk] ShowBanner  空实现！ bannerType：{}", ToString(bannerType)));
}

void BaseSdk::HideBanner() { Log("[BaseSdk] HideBanner  空实现！"); }

bool BaseSdk::HasBigNative() {
  Log("[BaseSdk] HasBigNative  默认返回:false");
  return false;
}

void BaseSdk::HideBigNative() { Log("[BaseSdk] HideBigNative  空实现！"); }

void BaseSdk::ShowBigNative(const std::string& scene) { Log("[BaseSdk] ShowBigNative  空实现！scene:" + scene + " "); }

bool BaseSdk::HasNative() {
  Log("[BaseSdk] HasNative  默认返回:false");
  return false;
}

void BaseSdk::ShowNativeAd(const std::string& scene) { Log("[BaseSdk] showNative 空实现！ scene：" + scene); }

void BaseSdk::HideNative() { Log("[BaseSdk] HideNative 空实现！"); }

// The position is only logged, in whatever units the caller used; nothing is converted or checked.
void BaseSdk::ShowFloatIconAd(float posX, float posY) {
  Log(fmt::format("[BaseSdk] ShowFloatIconAd  空实现！posX:{} posY:{}", posX, posY));
}

void BaseSdk::HideFloatIcon() { Log("[BaseSdk] HideFloatIcon  空实现！"); }

bool BaseSdk::GetTemplateAdFlag() {
  Log("[BaseSdk] GetTemplateAdFlag  不支持！返回false");
  return false;
}

void BaseSdk::ShowTemplateAd(const std::string& scene) { Log("[BaseSdk] ShowTemplateAd  空实现！ scene:" + scene); }

void BaseSdk::HideTemplateAd() { Log("[BaseSdk] HideTemplateAd  空实现！"); }

bool BaseSdk::GetNativeIconFlag() {
  Log("[BaseSdk] GetNativeIconFlag 默认返回false");
  return false;
}

void BaseSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
  Log(fmt::format("[BaseSdk] ShowNativeIcon 空实现！scene:{} spx:{}  spy:{}", scene, spx, spy));
}

void BaseSdk::HideNativeIcon() { Log("[BaseSdk] HideNativeIcon 空实现！"); }

bool BaseSdk::GetNativeIcon2Flag() {
  Log("[BaseSdk] GetNativeIcon2Flag 默认返回false");
  return false;
}

void BaseSdk::ShowNativeIcon2(const std::string& scene, float spx, float spy) {
  Log(fmt::format("[BaseSdk] ShowNativeIcon2 空实现！scene:{} spx:{}  spy:{}", scene, spx, spy));
}

void BaseSdk::HideNativeIcon2() { Log("[BaseSdk] HideNativeIcon2 空实现！"); }

// Like the other advert flags here, false tells the caller to skip the matching Show call, which
// would only write a log line.
bool BaseSdk::GetBlockFlag() {
  Log("[BaseSdk] GetBlockFlag 默认返回:false");
  return false;
}

void BaseSdk::ShowBlock(const std::string& scene) { Log("[BaseSdk] ShowBlock 空实现！ scene：" + scene); }

void BaseSdk::HideBlock() { Log("[BaseSdk] HideBlock 空实现！"); }

bool BaseSdk::GetPatchAdFlag() {
  Log("[BaseSdk] GetNavigateBoxBannerFlag 默认返回:false");
  return false;
}

// The four layout values are logged as they come, with no range check, and the type is printed by
// its name.
void BaseSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                          float widthNormalize, float heightNormalize) {
  Log(fmt::format(
      "[BaseSdk] ShowPatchAd 空实现！ scene：{} type：{} xNormalize：{} yNormalize：{} widthNormalize：{} "
      "heightNormalize：{}",
      scene, ToString(type), xNormalize, yNormalize, widthNormalize, heightNormalize));
}

void BaseSdk::HidePatchAd() { Log("[BaseSdk] HidePatchAd 空实现！"); }

// Exit, store and channel.

bool BaseSdk::IsSupportExitRetention() {
  Log("[BaseSdk] IsSupportExitRetention 不支持！ 返回false");
  return false;
}

void BaseSdk::PopUpExitRetention() { Log("[BaseSdk] PopUpExitRetention 不支持，空实现！"); }

bool BaseSdk::HasExit() {
  Log("[BaseSdk] HasExit 默认返回：true");
  return true;
}

// The line is written before Quit, so the log shows that the application was ended through this
// call.
void BaseSdk::Exit() {
  Log("[BaseSdk] Exit 默认调用:Application::Quit");
  engine::Application::Quit();
}

// Unknown is an answer that callers must handle, for example in a switch over the channel.
ChannelName BaseSdk::GetChannelName() {
  Log("[BaseSdk] GetChannelName 未实现！  默认返回:Unknown");
  return ChannelName::Unknown;
}

bool BaseSdk::HasGameCounsel() {
  Log("[BaseSdk] HasGameCounsel  默认返回 false");
  return false;
}

void BaseSdk::OpenReview() { Log("[BaseSdk] OpenReview 不支持！空实现"); }

void BaseSdk::OpenNativeReview() { Log("[BaseSdk] OpenNativeReview 不支持！空实现"); }

void BaseSdk::OpenStore(const std::string&) { Log("[BaseSdk] OpenStore 不支持！空实现"); }

// Device and network.

std::string BaseSdk::GetNetWorkCountryIso() {
  // A fixed word and not an empty text, so a caller that tests for emptiness does not notice the
  // missing country.
  Log("[BaseSdk] GetNetWorkCountryIso 不支持！返回:unknown");
  return "unknown";
}

DeviceType BaseSdk::GetDeviceType() {
  // Starts as UnKnown, which is what remains on a platform that is neither iOS nor Android, such
  // as a desktop. The tests run one after the other, so Android would win if both held.
  DeviceType type = DeviceType::UnKnown;
  if (RuntimePlatform::IsIos()) type = DeviceType::Ios;
  if (RuntimePlatform::IsAndroid()) type = DeviceType::Android;
  Log(fmt::format("[BaseSdk] GetDeviceType result：{}", ToString(type)));
  return type;
}

NetworkType BaseSdk::GetNetworkType() {
  // Only the offline case can be told apart, and it returns before the log line. A connection of
  // whatever kind yields UnKnown, so callers should read UnKnown as connected and NO as offline.
  if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) return NetworkType::NO;
  Log(fmt::format("[BaseSdk] GetNetworkType result：{}", ToString(NetworkType::UnKnown)));
  return NetworkType::UnKnown;
}

// This method, GetSdkUID and GetDeviceUniqueID return the same device identifier, so the value
// names a device and not an account: two players on one device share it.
std::string BaseSdk::GetSDKUserID() {
  const std::string id = engine::Device::UniqueIdentifier();
  Log("[BaseSdk] GetSDKUserID=" + id);
  return id;
}

std::string BaseSdk::GetSdkUID() {
  const std::string id = engine::Device::UniqueIdentifier();
  Log("[BaseSdk] GetSdkUID=" + id);
  return id;
}

std::string BaseSdk::GetSDKUserPicUrl() {
  Log("[BaseSdk] GetSDKUserPicUrl=");
  return "";
}

std::string BaseSdk::GetDeviceUniqueID() {
  const std::string id = engine::Device::UniqueIdentifier();
  Log("[BaseSdk] GetDeviceUniqueID=" + id);
  return id;
}

glm::vec2 BaseSdk::GetMiniGameScreenSize() {
  // Converted to float because the result is a float vector; the engine's whole screen counts as
  // the game's area.
  const glm::vec2 size(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  Log("[BaseSdk] GetMiniGameScreenSize=" + Vector2Text(size));
  return size;
}

// Record and share.

bool BaseSdk::CanRecord() {
  Log("[BaseSdk] CanRecord 不支持！返回false");
  return false;
}

// False means that no recording began. StopRecord also answers false and GetRecordDuration stays
// at 0, so the group remains consistent for a caller that does not ask CanRecord first.
bool BaseSdk::StartRecord() {
  Log("[BaseSdk] StartRecord 不支持！返回false");
  return false;
}

bool BaseSdk::StopRecord() {
  Log("[BaseSdk] StopRecord 不支持！返回false");
  return false;
}

float BaseSdk::GetRecordDuration() {
  Log("[BaseSdk] GetRecordDuration 不支持！返回0");
  return 0.0f;
}

bool BaseSdk::CanShareRecord() {
  Log("[BaseSdk] CanShareRecord 不支持！返回false");
  return false;
}

// Of the three callbacks only fail is used, with the text "no support". Title and topics serve the
// log line alone.
void BaseSdk::ShareRecord(SdkAction, SdkMessageAction fail, SdkAction, const std::string& title,
                          const std::vector<std::string>& topics) {
  Log("[BaseSdk] ShareRecord 不支持！触发失败回调，title：" + title + "  topics：" + JsonText(topics));
  InvokeIfSet(fail, kNoSupport);
}

void BaseSdk::ClearRecord() { Log("[BaseSdk] ClearRecord 不支持！模拟空实现"); }

// Customer service, shortcuts and the like.

void BaseSdk::OpenCustomerServiceConversation(SdkAction, SdkAction fail) {
  Log("[BaseSdk] OpenCustomerServiceConversation 不支持！触发失败回调");
  InvokeIfSet(fail);
}

bool BaseSdk::HasCustomerServiceConversation() {
  Log("[BaseSdk] HasCustomerServiceConversation 不支持！返回false");
  return false;
}

void BaseSdk::OpenCustomerService(SdkAction, SdkAction fail) {
  Log("[BaseSdk] OpenCustomerService 不支持！触发失败回调");
  InvokeIfSet(fail);
}

bool BaseSdk::HasCustomerService() {
  Log("[BaseSdk] HasCustomerService 不支持！返回false");
  return false;
}

bool BaseSdk::IsSupportShortcut() {
  Log("[BaseSdk] IsSupportShortcut 不支持！返回false");
  return false;
}

// IsSupportShortcut already answers false; a caller that tries regardless still gets an end to its
// request through fail.
void BaseSdk::CreateShortcut(SdkAction, SdkAction fail) {
  Log("[BaseSdk] CreateShortcut 不支持！ 触发失败回调");
  InvokeIfSet(fail);
}

bool BaseSdk::IsSupportCommonUse() {
  Log("[BaseSdk] IsSupportCommonUse 不支持！返回false");
  return false;
}

void BaseSdk::AddCommonUse(SdkAction, SdkAction fail) {
  Log("[BaseSdk] AddCommonUse 不支持！ 触发失败回调");
  InvokeIfSet(fail);
}

// Analytics.

void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                       EventLevel level) {
  Log(fmt::format("[BaseSdk] DotEvent  未实现！  eventName：{}  field:{} value:{} level:{}", eventName, field, value,
                  ToString(level)));
}

// Formats the number and goes on to the text overload, so the numeric forms produce the same log
// line as the text form: 5 becomes "5".
void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, std::int32_t value, EventLevel level) {
  DotEvent(eventName, field, fmt::format("{}", value), level);
}

// fmt prints the shortest text that reads back as the same float, so 0.1f gives "0.1" and not its
// longer double expansion.
void BaseSdk::DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level) {
  DotEvent(eventName, field, fmt::format("{}", value), level);
}

void BaseSdk::DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValueArray& keyValues) {
  Log(fmt::format("[BaseSdk] DoEventMultipleWithLevel  未实现！  eventName：{}  level:{} keyValues:{}", eventName,
                  ToString(level), JsonText(keyValues)));
}

void BaseSdk::DoEventMultiple(const std::string& eventName, const KeyValueArray& keyValues) {
  Log("[BaseSdk] DoEventMultiple  未实现！  eventName：" + eventName + " keyValues:" + JsonText(keyValues));
}

// Takes KVItems where the overload above takes a KeyValueArray, and adds a level; the argument
// types pick the overload.
void BaseSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
  Log(fmt::format("[BaseSdk] DoEventMultiple  未实现！  eventName：{} items:{} level:{}", eventName, JsonText(items),
                  ToString(level)));
}

void BaseSdk::SetUserProperty(const KeyValueArray& data) {
  Log("[BaseSdk] SetUserProperty  未实现！  data：" + JsonText(data) + " ");
}

void BaseSdk::SetUserProperty(const KVItems& items) {
  Log("[BaseSdk] SetUserProperty  未实现！  items：" + JsonText(items) + " ");
}

void BaseSdk::TrackUserProperty(const KVItems& items) {
  Log("[BaseSdk] TrackUserProperty  未实现！  items：" + JsonText(items));
}

void BaseSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
  Log(fmt::format("[BaseSdk] Track  未实现！ eventName：{} items：{} level：{}", eventName, JsonText(items),
                  ToString(level)));
}

// The event is an enum here, so ToString has to turn it into a name before it can be logged.
void BaseSdk::TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level) {
  Log(fmt::format("[BaseSdk] TrackSpecial  未实现！ eventName：{} items：{} level：{}", ToString(eventName),
                  JsonText(items), ToString(level)));
}

// Sharing and the game club.

void BaseSdk::Share(const nlohmann::json& dictionary, SdkAction, SdkCodeMessageAction fail) {
  Log("[BaseSdk] Share  不支持！ dictionary：" + XJson::Dump(dictionary));
  // The code is -1 and the text says that sharing is not supported; the success callback stays
  // unused.
  InvokeIfSet(fail, -1, "不支持分享");
}

void BaseSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                       SdkAction) {
  // The callback is not run, unlike in Share, which reports a failure: the caller gets no sign of
  // how the sharing went. ShareAppWithQuery and ShareAppWithTask behave the same way.
  Log("[BaseSdk] ShareApp  不支持！ title：" + title + " imageUrl：" + imageUrl + " imageUrlId:" + imageUrlId);
}

void BaseSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
  Log("[BaseSdk] SetShareStyle  不支持！ title：" + title + " imageUrl：" + imageUrl + " imageUrlId:" + imageUrlId);
}

void BaseSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                                const std::string& query, SdkAction) {
  Log("[BaseSdk] ShareAppWithQuery  不支持！ title：" + title + " imageUrl：" + imageUrl + " imageUrlId:" + imageUrlId +
      " query:" + query);
}

void BaseSdk::ShareAppWithTask(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, SdkAction) {
  Log("[BaseSdk] ShareAppWithTask  不支持！");
}

std::shared_ptr<IWeChatGameClubBtn> BaseSdk::CreateWeChatGameClubButton(std::int32_t left, std::int32_t top,
                                                                        std::int32_t width, std::int32_t height,
                                                                        const std::string& imageUrl) {
  Log(fmt::format(
      "[BaseSdk] CreateWeChatGameClubButton  不支持！返回模拟按钮 left：{} top：{} width:{} height：{} imageUrl：{}", left,
      top, width, height, imageUrl));
  // Returns a real object and not null, so the caller can keep the button and call it without a
  // null check.
  return std::make_shared<SimpleWeChatGameClubBtn>();
}

void BaseSdk::GetWeChatGameClubData(const GameClubDataTypeList&, GameClubDataSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] GetWeChatGameClubData  不支持！默认触发失败回调");
  InvokeIfSet(fail, kNoSupport);
}

void BaseSdk::UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                              SdkAction, SdkMessageAction fail) {
  Log("[BaseSdk] UploadShareTask  不支持！默认触发失败回调 taskId:" + taskId + " fromUid:" + fromUid + ",ext:" + ext +
      " ");
  InvokeIfSet(fail, kNotSupport);
}

void BaseSdk::GetShareTaskDetail(const std::string& taskId, ShareTaskDetailSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] GetShareTaskDetail,taskId:" + taskId + "  不支持！ 默认触发失败回调");
  InvokeIfSet(fail, kNotSupport);
}

// Ranking.

void BaseSdk::GetRankData(const RankData&, RankDataSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] GetRankData 不支持！ 默认触发失败回调");
  InvokeIfSet(fail, kNoSupport);
}

// The score is neither logged nor kept; as with GetRankData, the request ends in the failure
// callback.
void BaseSdk::UploadUserRankData(const UpScore&, SdkAction, SdkMessageAction fail) {
  Log("[BaseSdk] UploadUserRankData, 不支持！ 默认触发失败回调");
  InvokeIfSet(fail, kNoSupport);
}

// Remote configuration, HTTP, toast and cloud archive.

void BaseSdk::RequestRemoteConfig(TextAction complete) {
  Log("[BaseSdk] RequestRemoteConfig  不支持！ 返回空");
  // complete is the only callback, so the missing configuration is reported as an empty text; a
  // caller that parses it has to accept that.
  InvokeIfSet(complete, "");
}

void BaseSdk::HttpPost(const std::string& url, const std::string& data, XHttpClient::PostSuccess success,
                       XHttpClient::Fail fail, const engine::HttpHeaders& header, std::int32_t timeOut) {
  // The log gets LoggableBody's form of the body and the header names with their values replaced,
  // while the request below sends data and header as they were given.
  Log(fmt::format("[BaseSdk] HttpPost url:{} data:{}  header:{}", url, JsonRedaction::LoggableBody(data),
                  RedactedHeaders(header)));
  HttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

void BaseSdk::HttpGet(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
                      const engine::HttpHeaders& header, std::int32_t timeOut) {
  Log(fmt::format("[BaseSdk] HttpGet url:{} header:{}", url, RedactedHeaders(header)));
  HttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

// The second parameter is ignored. The number returned is the one ToastGUI gives, passed on as it
// is.
std::int32_t BaseSdk::ShowToast(const std::string& text, bool, float duration) {
  Log(fmt::format("[BaseSdk] ShowToast text:{} duration:{}", text, duration));
  return ToastGUI::Instance().ShowToast(text, duration);
}

// Reports success although the reads below fail: a caller gets through its start-up, then learns
// from GetKeys or GetData that there is no archive.
void BaseSdk::CloudArchive_Initialize(SdkAction success, SdkMessageAction) {
  Log("[BaseSdk] CloudArchive_Initialize  默认初始化成功！");
  InvokeIfSet(success);
}

void BaseSdk::CloudArchive_GetKeys(CloudArchiveGetKeysSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] CloudArchive_GetKeys  不支持！触发失败回调");
  InvokeIfSet(fail, kNoSupport);
}

void BaseSdk::CloudArchive_GetData(const std::string& key, CloudArchiveGetDataSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] CloudArchive_GetData 不支持！ key:" + key + " 触发失败回调");
  InvokeIfSet(fail, kNoSupport);
}

// There is no callback to report a failure, and the entry is kept nowhere: what is written here
// cannot be read back through CloudArchive_GetData, which fails.
void BaseSdk::CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content) {
  Log(fmt::format("[BaseSdk] CloudArchive_SetData 不支持！ key:{} version:{} content:{}", key, version, content));
}

void BaseSdk::CloudArchive_UploadSync() { Log("[BaseSdk] CloudArchive_UploadSync 不支持！"); }

bool BaseSdk::IsSeaApp() {
  const bool flag = CommonTool::IsSeaApp();
  Log(fmt::format("[BaseSdk] IsSeaApp flag = {}", flag ? "True" : "False"));
  return flag;
}

void BaseSdk::GetNTP(NtpSuccess success, SdkMessageAction fail) {
  Log("[BaseSdk] GetNTP");
  HttpApi::GetNTP(std::move(success), std::move(fail));
}

void BaseSdk::GetIp(TextAction success, SdkMessageAction fail) {
  Log("[BaseSdk] GetIp");
  HttpApi::GetIp(
      [success = std::move(success)](const std::string& address) {
        InvokeIfSet(success, address.empty() ? std::string("127.0.0.1") : address);
      },
      std::move(fail));
}

// More games, sidebar and Android asset lists.

bool BaseSdk::HasMoreGame() {
  Log("[BaseSdk] HasMoreGame 不支持，返回false");
  return false;
}

void BaseSdk::OpenMoreGame() { Log("[BaseSdk] OpenMoreGame 默认不实现"); }

bool BaseSdk::GetSpecialGameSwitch() {
  Log("[BaseSdk] GetSpecialGameSwitch 不支持,返回false");
  return false;
}

bool BaseSdk::IsEnterFromSidebar() {
  Log("[BaseSdk] IsEnterFromSidebar 不支持,返回false");
  return false;
}

bool BaseSdk::IsSupportSidebar() {
  Log("[BaseSdk] IsSupportSidebar 不支持,返回false");
  return false;
}

void BaseSdk::NavigateToSidebar(SdkAction, SdkMessageAction fail) {
  Log("[BaseSdk] NavigateToSidebar 不支持，触发失败回调");
  InvokeIfSet(fail, kNotSupport);
}

std::vector<std::string> BaseSdk::GetAAAndroidBundleFiles() {
  std::vector<std::string> bundles;
  // Keeps the first occurrence of each name ending in ".bundle", in list order: a.bundle, b.json,
  // a.bundle yields just a.bundle. With the empty list that GetAndroidAssetsFiles returns below,
  // the result is empty too.
  for (const std::string& name : GetAndroidAssetsFiles("aa/Android")) {
    if (name.ends_with(".bundle") && std::find(bundles.begin(), bundles.end(), name) == bundles.end()) {
      bundles.push_back(name);
    }
  }
  return bundles;
}

// No Android asset manager exists off Android, so the list is empty there.
std::vector<std::string> BaseSdk::GetAndroidAssetsFiles(const std::string&) { return {}; }

// Privacy, settings, asset delivery, snapshots, push, cross-promotion and versions.

void BaseSdk::ShowPrivacy() { Log("[BaseSdk] ShowPrivacy 空实现!"); }

bool BaseSdk::IsEURegion() {
  Log("[BaseSdk] IsEURegion 不支持! 默认返回false");
  return false;
}

// The TextAction is not run, so a caller waiting for the text gets nothing back, not even an empty
// one.
void BaseSdk::GetGameJson(const std::string&, TextAction) { Log("[BaseSdk] GetGameJson 空实现!"); }

bool BaseSdk::IsSupportPrivacyBtn() {
  Log("[BaseSdk] IsSupportPrivacyBtn 不支持! 默认返回false");
  return false;
}

void BaseSdk::OpenWifiSettings() { Log("[BaseSdk] OpenWifiSettings 空实现!"); }

void BaseSdk::OpenPhoneSettings() { Log("[BaseSdk] OpenPhoneSettings 空实现!"); }

void BaseSdk::PhoneVibrate(std::int32_t) { Log("[BaseSdk] Vibrate 空实现!"); }

void BaseSdk::GetFeatureWhitelist(WhitelistSuccess, SdkAction fail) {
  Log("[BaseSdk] GetFeatureWhitelist 空实现!");
  InvokeIfSet(fail);
}

// The callback carries a success flag and a message, so one callback covers both outcomes; here
// and in ShowImRankList the flag is false.
void BaseSdk::SetImRankData(const ImRankData&, SdkResultAction action) {
  Log("[BaseSdk] SetImRankData 空实现!");
  InvokeIfSet(action, false, "SetImRankData 空实现!");
}

void BaseSdk::ShowImRankList(const ImRankListInfo&, SdkResultAction action) {
  Log("[BaseSdk] ShowImRankList 空实现!");
  InvokeIfSet(action, false, "ShowImRankList 空实现!");
}

void BaseSdk::RequestAssetDelivery(const std::string&, AssetDeliveryAction action) {
  Log("[BaseSdk] RequestAssetDelivery 空实现!");
  // The answer is two empty texts, and GetAssetPath is empty as well, so a caller has to test for
  // emptiness before it opens a path.
  InvokeIfSet(action, "", "");
}

std::string BaseSdk::GetAssetPath(const std::string&) {
  Log("[BaseSdk] GetAssetPath 空实现!");
  return "";
}

void BaseSdk::RemovePack(const std::string&) { Log("[BaseSdk] RemovePack 空实现!"); }

void BaseSdk::CancelPack(const std::string&) { Log("[BaseSdk] CancelPack 空实现!"); }

DeviceInfo BaseSdk::GetDeviceInfo() {
  DeviceInfo info;
  info.GAID = engine::Device::UniqueIdentifier();
  // Both spellings of the field get the same device identifier, so code reading either one sees
  // the same value.
  info.gaid = info.GAID;
  Log("[BaseSdk] GetDeviceInfo GAID默认取Device::UniqueIdentifier:" + info.GAID);
  return info;
}

engine::ScreenRect BaseSdk::GetSafeArea() {
  const engine::ScreenRect area = engine::Device::SafeArea();
  Log("[BaseSdk] GetSafeArea=" + RectText(area));
  return area;
}

void BaseSdk::ShowRewardInters(const std::string& sceneName, SdkAction, SdkAction fail) {
  Log("[BaseSdk] ShowRewardInters 空实现！sceneName：" + sceneName + " 触发失败回调");
  InvokeIfSet(fail);
}

bool BaseSdk::HasRewardInters() {
  Log("[BaseSdk] HasRewardInters 默认返回:false");
  return false;
}

void BaseSdk::StartSnapshot(SnapshotStartSuccess, SdkMessageAction fail) {
  Log("[BaseSdk] StartSnapshot 空实现 触发失败回调");
  // The three snapshot calls fail with an empty message, so callers must go by which callback ran
  // and not by its text.
  InvokeIfSet(fail, "");
}

void BaseSdk::LoadSnapshot(TextAction, SdkMessageAction fail) {
  Log("[BaseSdk] LoadSnapshot 空实现 触发失败回调");
  InvokeIfSet(fail, "");
}

void BaseSdk::SaveSnapshot(const std::string&, SdkAction, SdkMessageAction fail) {
  Log("[BaseSdk] SaveSnapshot 空实现 触发失败回调");
  InvokeIfSet(fail, "");
}

bool BaseSdk::IsRequirePushPermission() {
  Log("[BaseSdk] IsRequirePushPermission 空实现");
  return false;
}

void BaseSdk::OpenPush() { Log("[BaseSdk] OpenPush 空实现"); }

std::string BaseSdk::GetPushRewardMessage(const std::string&) {
  Log("[BaseSdk] GetPushRewardMessage 空实现");
  return "";
}

// No entries is a normal answer and not an error; a caller looping over the list finds nothing to
// pass to CrossAction.
std::vector<CrossInfo> BaseSdk::GetCrossList(const std::string&, std::int32_t) {
  Log("[BaseSdk] GetCrossList 空实现");
  return {};
}

void BaseSdk::CrossAction(CrossActionType, const CrossInfo&, const std::string&) { Log("[BaseSdk] CrossAction 空实现"); }

std::string BaseSdk::GetCrossRewardMessage(const std::string&) {
  Log("[BaseSdk] GetCrossRewardMessage 空实现");
  return "";
}

// False keeps a caller that asks first away from StartUpdateNewVersion, which only logs.
bool BaseSdk::IsAvailableNewVersion() {
  Log("[BaseSdk] IsAvailableNewVersion 空实现");
  return false;
}

void BaseSdk::StartUpdateNewVersion() { Log("[BaseSdk] StartUpdateNewVersion 空实现"); }

// Neither callback is run, as with Login, so the request stays without an answer; tmplIds appears
// in the log and goes no further.
void BaseSdk::RequestSubscribeMessage(const std::vector<std::string>& tmplIds, SubscribeSuccess,
                                      SdkCodeMessageAction) {
  Log("[BaseSdk] RequestSubscribeMessage 空实现 tmplIds=" + JsonText(tmplIds));
}

}  // namespace game
