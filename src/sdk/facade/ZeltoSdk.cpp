/*
 * Puts one facade in front of the implementation that the configured channel names. Instance()
 * creates the component on first use; its Init prepares the local archive and the HTTP hooks, then
 * BindImplementation fills sdk_ from SdkBindings and SdkClassRegistry. Later calls forward to
 * sdk_. While it is null, some do nothing or return an empty value, and others fall back to the
 * engine, HttpApi or the failure callback. Archive calls first choose between the channel and the
 * local server. Video and interstitial callbacks are also kept in members, so a result reported
 * later by flag or code still reaches the caller.
 */
#include "sdk/facade/ZeltoSdk.h"

#include <fmt/format.h>

#include <mutex>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/SdkLog.h"
#include "sdk/archive/ILocalHostCloudArchiveServer.h"
#include "sdk/base/DemoSdk.h"
#include "sdk/base/RuntimePlatform.h"
#include "sdk/base/SimpleWeChatGameClubBtn.h"
#include "sdk/base/CallBackCode.h"
#include "sdk/base/ToastGUI.h"
#include "sdk/config/AppConfig.h"
#include "sdk/facade/SdkClassRegistry.h"
#include "sdk/http/CommonTool.h"
#include "sdk/http/HttpApi.h"
#include "sdk/http/XHttpClientInstance.h"

namespace game {

REGISTER_COMPONENT(ZeltoSdk);

namespace {

constexpr std::int64_t kClubJoinTime = 1;
constexpr std::int64_t kClubPostLikeNumber = 4;
constexpr std::int64_t kClubPostPublishNumber = 6;

engine::Ref<ZeltoSdk>& Singleton() {
  static engine::Ref<ZeltoSdk> instance;
  return instance;
}

std::mutex& SingletonLock() {
  static std::mutex lock;
  return lock;
}

// The pointer refers into the static table and stays valid for the whole run. Null means the
// channel has no row, which each caller handles as a case of its own.
const SDKBindingItem* BindingOf(AppChannel channel) {
  const auto found = ZeltoSdk::SdkBindings().find(channel);
  return found == ZeltoSdk::SdkBindings().end() ? nullptr : &found->second;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower needs a value that fits an unsigned char, so a negative char has to be converted
  // first.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

}  // namespace

// Class names are text looked up in SdkClassRegistry at run time, so a row may name a class the
// build doesn't contain. Channels may share a class and differ by abbreviation: both Douyin rows
// use Zelto.DouyinKSDK, but the version code shows d2 or di2. The flag decides where archive calls
// go, and false sends them to the local server.
const std::map<AppChannel, SDKBindingItem>& ZeltoSdk::SdkBindings() {
  static const std::map<AppChannel, SDKBindingItem> bindings = {
      {AppChannel::WeChat_KSDK, {"Zelto.WXKSDK", true, "w3"}},
      {AppChannel::Vivo_KSDK, {"Zelto.VivoKSDK", true, "v3"}},
      {AppChannel::Oppo_KSDK, {"Zelto.OppoKSDK", true, "o3"}},
      {AppChannel::RexaGoogle, {"Zelto.RexaGoogleSdk", false, "g2"}},
      {AppChannel::Ost, {"Zelto.OstSdk", false, "a"}},
      {AppChannel::Android_Light, {"Zelto.LightSdk", false, "a2"}},
      {AppChannel::Douyin_KSDK_Android, {"Zelto.DouyinKSDK", true, "d2"}},
      {AppChannel::Douyin_KSDK_IOS, {"Zelto.DouyinKSDK", true, "di2"}},
      {AppChannel::IOS_Vrug_China, {"Zelto.IOSVrugSdk", false, "ixc"}},
      {AppChannel::IOS_Vrug_Sea, {"Zelto.IOSVrugSdk", false, "ixs"}},
      {AppChannel::Kuaishou_KSDK_Android, {"Zelto.KuaishouKSDK", true, "k"}},
      {AppChannel::Kuaishou_KSDK, {"Zelto.KuaishouWebKSDK", true, "k2"}},
      {AppChannel::Huawei_KSDK, {"Zelto.HuaweiKSDK", true, "h"}},
      {AppChannel::Bilibili_KSDK, {"Zelto.BilibiliKSDK", true, "b"}},
  };
  return bindings;
}

bool ZeltoSdk::LOG_MODE() { return SdkLog::Enabled(); }
void ZeltoSdk::SetLOG_MODE(bool on) { SdkLog::SetEnabled(on); }
void ZeltoSdk::Log(std::string_view content) { SdkLog::Write(content); }

ZeltoSdk& ZeltoSdk::Instance() {
  if (ZeltoSdk* known = Singleton().Get()) return *known;
  const std::lock_guard guard(SingletonLock());
  // A caller that waited for the lock checks again, since the previous holder may have created the
  // instance meanwhile.
  if (ZeltoSdk* known = Singleton().Get()) return *known;
  ZeltoSdk* created = engine::Object::Create(kObjectName)->AddComponent<ZeltoSdk>();
  // Stored before Init runs, because an Instance() call made during Init, for example from an
  // implementation's OnCreate, must succeed at the first check; otherwise it would try to take the
  // non-recursive mutex this thread already holds. It also means that when Init throws, the
  // reference stays set, and a later call that finds the object returns it without binding again.
  Singleton() = created;
  created->Init();
  return *created;
}

bool ZeltoSdk::HasInstance() { return Singleton().Get() != nullptr; }
// Drops the reference without destroying the object here; the next Instance() call creates and
// initialises a new one.
void ZeltoSdk::SetInstanceNull() { Singleton() = nullptr; }

AppChannel ZeltoSdk::Channel() const { return AppConfig::CHANNEL(); }

XHttpClient& ZeltoSdk::GetXHttpClient() {
  if (!httpClient_) httpClient_ = XHttpClientInstance::CreateInstance();
  return httpClient_->Client();
}

// Binding comes last because it throws when the channel's class can't be made. By then the object
// is kept across scene loads, the archive server has been dealt with and the hooks are installed,
// so the fallbacks remain usable without an implementation. An OnCreate called during binding also
// finds the hooks in place.
void ZeltoSdk::Init() {
  engine::DontDestroyOnLoad(&GetObject());
  StartLocalArchiveServer();
  engine::Log::Info("[ZeltoSdk] Channel:{}", ToString(Channel()));
  if (RuntimePlatform::IsAndroid()) OpenDebugModeIfMarked(engine::DataFolder::Path());
  HttpApi::SetGetter([](const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
                        const engine::HttpHeaders& header, int timeOut) {
    // Goes through Instance() rather than a captured this, so the hook follows the current
    // singleton after SetInstanceNull.
    Instance().HttpGet(url, std::move(success), std::move(fail), header, timeOut);
  });
  CommonTool::SetChannelNameSource([] { return Instance().GetChannelName(); });
  BindImplementation();
}

// Does nothing for a channel with its own archive. A build without a local server is logged and
// start-up goes on; CloudArchive_GetKeys and CloudArchive_GetData then answer through their
// failure callback.
void ZeltoSdk::StartLocalArchiveServer() {
  if (!UseLocalHostCloudArchiveServer()) return;
  Log(fmt::format("[ZeltoSdk] 渠道：{} 不支持云存档功能改用本地云存档服务器", ToString(Channel())));
  ILocalHostCloudArchiveServer* server = ILocalHostCloudArchiveServer::Instance();
  if (server == nullptr) {
    engine::Log::Error("[ZeltoSdk] this build has no local cloud archive server");
    return;
  }
  server->StartServer(kLocalArchiveAutoSyncSeconds);
}

// Looks for the marker four levels above the data folder, then in the data folder itself. From
// /storage/emulated/0/Android/data/app/files the loop passes app, data and Android and ends at
// /storage/emulated/0, the shared storage root. Returns whether a marker was found; without one
// the log mode is left as it was.
bool ZeltoSdk::OpenDebugModeIfMarked(const std::filesystem::path& dataFolder) {
  std::filesystem::path sharedRoot = dataFolder.lexically_normal();
  // A path ending in a slash has no filename, and its first parent_path would merely remove the
  // slash. Without this step the loop would end one level short, at /storage/emulated/0/Android in
  // the example.
  if (!sharedRoot.has_filename()) sharedRoot = sharedRoot.parent_path();
  for (int level = 0; level < 4; ++level) sharedRoot = sharedRoot.parent_path();
  std::error_code error;
  // The error_code overloads report failure without throwing, so a path that can't be examined
  // counts as having no marker and start-up continues.
  const bool found = std::filesystem::exists(sharedRoot / kDebugMarkerFile, error) ||
                     std::filesystem::exists(dataFolder / kDebugMarkerFile, error);
  if (!found) return false;
  engine::Log::Info("发现zeltosdk_debug.bin or zeltosdk_debug.txt 开启动态调试模式");
  SetLOG_MODE(true);
  return true;
}

// Two cases are kept apart: a channel without a row gets DemoSdk and the game goes on, while a row
// whose class can't be made throws and leaves sdk_ null. That exception passes through Init to the
// caller of Instance().
void ZeltoSdk::BindImplementation() {
  const SDKBindingItem* binding = BindingOf(Channel());
  if (binding == nullptr) {
    engine::Log::Error("未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", ToString(Channel()));
    sdk_ = std::make_unique<DemoSdk>();
    sdk_->OnCreate();
    return;
  }
  const SdkClassRegistry::Factory factory = SdkClassRegistry::Find(binding->ClassFullName);
  if (!factory) throw std::runtime_error("the SDK class " + binding->ClassFullName + " is not in this build");
  engine::Log::Info("{} 构建sdk实例 {}", SdkLog::kTag, binding->ClassFullName);
  sdk_ = factory();
  if (!sdk_) throw std::runtime_error("the SDK class " + binding->ClassFullName + " made no instance");
  // Called after sdk_ is set, so facade calls made from within OnCreate already reach the new
  // implementation.
  sdk_->OnCreate();
}

// Joins version, build time, channel abbreviation and build type. For version 1.2.0 on WeChat_KSDK
// the result starts with "1.2.0.", followed by the build time, "_w3_" and the build type in lower
// case. A channel without a row shows "unknown" in place of the abbreviation.
std::string ZeltoSdk::GetVersionCode() {
  const SDKBindingItem* binding = BindingOf(AppConfig::CHANNEL());
  const std::string code = AppConfig::VERSION() + "." + AppConfig::BUILD_DATE_TIME() + "_" +
                           (binding ? binding->Abbreviation : std::string("unknown")) + "_" +
                           LowerCase(ToString(AppConfig::BUILD_TYPE()));
  engine::Log::Info("[SDK调用成功] GetVersionCode result：{}", code);
  return code;
}

// A channel without a row counts as having no archive, so Ost, whose flag is false, and an unbound
// channel both give true, while Vivo_KSDK gives false. The CloudArchive_ methods ask this before
// they choose a target.
bool ZeltoSdk::UseLocalHostCloudArchiveServer() {
  const SDKBindingItem* binding = BindingOf(AppConfig::CHANNEL());
  return binding == nullptr || !binding->IsSupportCloudArchive;
}

// Carries over rankId, score, extra and userId and nothing else. Order and count match the input,
// and an empty input gives an empty list.
std::vector<RankResponseInfo> ZeltoSdk::ConvertToRankData(const std::vector<RankResponseInfo>& responseInfos) {
  std::vector<RankResponseInfo> converted;
  converted.reserve(responseInfos.size());
  for (const RankResponseInfo& info : responseInfos) {
    RankResponseInfo copy;
    copy.rankId = info.rankId;
    copy.score = info.score;
    copy.extra = info.extra;
    copy.userId = info.userId;
    converted.push_back(copy);
  }
  return converted;
}

// The plain forwards below follow this pattern: without an implementation the call is dropped and
// neither callback runs. A caller that waits for an answer has to check first, as ZeltoManager
// does through BoundSdk.
void ZeltoSdk::InitSdk(SdkAction success, SdkAction fail) {
  if (sdk_) sdk_->InitSdk(std::move(success), std::move(fail));
}

void ZeltoSdk::LoginGoogle(LoginGoogleSuccess success, SdkAction fail) {
  if (sdk_) sdk_->LoginGoogle(std::move(success), std::move(fail));
}

void ZeltoSdk::Login(SdkAction success, SdkAction fail) {
  if (sdk_) sdk_->Login(std::move(success), std::move(fail));
}

// The query form of the same pattern: bool{} is false, so a feature reads as unavailable while
// nothing is bound.
bool ZeltoSdk::IsClickTriggerVideo() {
  return sdk_ ? sdk_->IsClickTriggerVideo() : bool{};
}

void ZeltoSdk::ShowBanner(BannerType bannerType) {
  if (sdk_) sdk_->ShowBanner(bannerType);
}

void ZeltoSdk::HideBanner() {
  if (sdk_) sdk_->HideBanner();
}

void ZeltoSdk::HideBigNative() {
  if (sdk_) sdk_->HideBigNative();
}

void ZeltoSdk::ShowBigNative(const std::string& scene) {
  if (sdk_) sdk_->ShowBigNative(scene);
}

bool ZeltoSdk::HasNative() {
  return sdk_ ? sdk_->HasNative() : bool{};
}

void ZeltoSdk::ShowNativeAd(const std::string& scene) {
  if (sdk_) sdk_->ShowNativeAd(scene);
}

void ZeltoSdk::HideNative() {
  if (sdk_) sdk_->HideNative();
}

void ZeltoSdk::ShowFloatIconAd(float posX, float posY) {
  if (sdk_) sdk_->ShowFloatIconAd(posX, posY);
}

void ZeltoSdk::HideFloatIcon() {
  if (sdk_) sdk_->HideFloatIcon();
}

bool ZeltoSdk::GetTemplateAdFlag() {
  return sdk_ ? sdk_->GetTemplateAdFlag() : bool{};
}

void ZeltoSdk::ShowTemplateAd(const std::string& scene) {
  if (sdk_) sdk_->ShowTemplateAd(scene);
}

void ZeltoSdk::HideTemplateAd() {
  if (sdk_) sdk_->HideTemplateAd();
}

bool ZeltoSdk::GetNativeIconFlag() {
  return sdk_ ? sdk_->GetNativeIconFlag() : bool{};
}

void ZeltoSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
  if (sdk_) sdk_->ShowNativeIcon(scene, spx, spy);
}

void ZeltoSdk::HideNativeIcon() {
  if (sdk_) sdk_->HideNativeIcon();
}

bool ZeltoSdk::GetNativeIcon2Flag() {
  return sdk_ ? sdk_->GetNativeIcon2Flag() : bool{};
}

void ZeltoSdk::ShowNativeIcon2(const std::string& scene, float spx, float spy) {
  if (sdk_) sdk_->ShowNativeIcon2(scene, spx, spy);
}

void ZeltoSdk::HideNativeIcon2() {
  if (sdk_) sdk_->HideNativeIcon2();
}

bool ZeltoSdk::GetBlockFlag() {
  return sdk_ ? sdk_->GetBlockFlag() : bool{};
}

void ZeltoSdk::ShowBlock(const std::string& scene) {
  if (sdk_) sdk_->ShowBlock(scene);
}

void ZeltoSdk::HideBlock() {
  if (sdk_) sdk_->HideBlock();
}

bool ZeltoSdk::GetPatchAdFlag() {
  return sdk_ ? sdk_->GetPatchAdFlag() : bool{};
}

void ZeltoSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize, float heightNormalize) {
  if (sdk_) sdk_->ShowPatchAd(scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
}

void ZeltoSdk::HidePatchAd() {
  if (sdk_) sdk_->HidePatchAd();
}

bool ZeltoSdk::IsSupportExitRetention() {
  return sdk_ ? sdk_->IsSupportExitRetention() : bool{};
}

void ZeltoSdk::PopUpExitRetention() {
  if (sdk_) sdk_->PopUpExitRetention();
}

bool ZeltoSdk::HasExit() {
  return sdk_ ? sdk_->HasExit() : bool{};
}

void ZeltoSdk::Exit() {
  if (sdk_) sdk_->Exit();
}

bool ZeltoSdk::HasGameCounsel() {
  return sdk_ ? sdk_->HasGameCounsel() : bool{};
}

void ZeltoSdk::OpenReview() {
  if (sdk_) sdk_->OpenReview();
}

void ZeltoSdk::OpenNativeReview() {
  if (sdk_) sdk_->OpenNativeReview();
}

void ZeltoSdk::OpenStore(const std::string& pkm) {
  if (sdk_) sdk_->OpenStore(pkm);
}

DeviceType ZeltoSdk::GetDeviceType() {
  return sdk_ ? sdk_->GetDeviceType() : DeviceType{};
}

std::string ZeltoSdk::GetSDKUserPicUrl() {
  return sdk_ ? sdk_->GetSDKUserPicUrl() : std::string{};
}

bool ZeltoSdk::CanRecord() {
  return sdk_ ? sdk_->CanRecord() : bool{};
}

bool ZeltoSdk::StartRecord() {
  return sdk_ ? sdk_->StartRecord() : bool{};
}

float ZeltoSdk::GetRecordDuration() {
  return sdk_ ? sdk_->GetRecordDuration() : float{};
}

bool ZeltoSdk::CanShareRecord() {
  return sdk_ ? sdk_->CanShareRecord() : bool{};
}

void ZeltoSdk::ShareRecord(SdkAction success, SdkMessageAction fail, SdkAction cancel, const std::string& title, const std::vector<std::string>& topics) {
  if (sdk_) sdk_->ShareRecord(std::move(success), std::move(fail), std::move(cancel), title, topics);
}

void ZeltoSdk::ClearRecord() {
  if (sdk_) sdk_->ClearRecord();
}

bool ZeltoSdk::HasCustomerServiceConversation() {
  return sdk_ ? sdk_->HasCustomerServiceConversation() : bool{};
}

bool ZeltoSdk::HasCustomerService() {
  return sdk_ ? sdk_->HasCustomerService() : bool{};
}

bool ZeltoSdk::IsSupportShortcut() {
  return sdk_ ? sdk_->IsSupportShortcut() : bool{};
}

void ZeltoSdk::CreateShortcut(SdkAction success, SdkAction fail) {
  if (sdk_) sdk_->CreateShortcut(std::move(success), std::move(fail));
}

bool ZeltoSdk::IsSupportCommonUse() {
  return sdk_ ? sdk_->IsSupportCommonUse() : bool{};
}

void ZeltoSdk::AddCommonUse(SdkAction success, SdkAction fail) {
  if (sdk_) sdk_->AddCommonUse(std::move(success), std::move(fail));
}

void ZeltoSdk::Share(const nlohmann::json& dictionary, SdkAction success, SdkCodeMessageAction fail) {
  if (sdk_) sdk_->Share(dictionary, std::move(success), std::move(fail));
}

void ZeltoSdk::ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, SdkAction result) {
  if (sdk_) sdk_->ShareApp(title, imageUrl, imageUrlId, std::move(result));
}

void ZeltoSdk::SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId) {
  if (sdk_) sdk_->SetShareStyle(title, imageUrl, imageUrlId);
}

void ZeltoSdk::ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, const std::string& query, SdkAction success) {
  if (sdk_) sdk_->ShareAppWithQuery(title, imageUrl, imageUrlId, query, std::move(success));
}

void ZeltoSdk::ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, const std::string& taskId, const std::string& ext, SdkAction success) {
  if (sdk_) sdk_->ShareAppWithTask(title, imageUrl, imageUrlId, taskId, ext, std::move(success));
}

void ZeltoSdk::GetRankData(const RankData& rankData, RankDataSuccess success, SdkMessageAction fail) {
  if (sdk_) sdk_->GetRankData(rankData, std::move(success), std::move(fail));
}

void ZeltoSdk::UploadUserRankData(const UpScore& upScore, SdkAction success, SdkMessageAction fail) {
  if (sdk_) sdk_->UploadUserRankData(upScore, std::move(success), std::move(fail));
}

bool ZeltoSdk::HasMoreGame() {
  return sdk_ ? sdk_->HasMoreGame() : bool{};
}

void ZeltoSdk::OpenMoreGame() {
  if (sdk_) sdk_->OpenMoreGame();
}

bool ZeltoSdk::GetSpecialGameSwitch() {
  return sdk_ ? sdk_->GetSpecialGameSwitch() : bool{};
}

bool ZeltoSdk::IsEnterFromSidebar() {
  return sdk_ ? sdk_->IsEnterFromSidebar() : bool{};
}

bool ZeltoSdk::IsSupportSidebar() {
  return sdk_ ? sdk_->IsSupportSidebar() : bool{};
}

void ZeltoSdk::NavigateToSidebar(SdkAction success, SdkMessageAction fail) {
  if (sdk_) sdk_->NavigateToSidebar(std::move(success), std::move(fail));
}

void ZeltoSdk::ShowPrivacy() {
  if (sdk_) sdk_->ShowPrivacy();
}

bool ZeltoSdk::IsEURegion() {
  return sdk_ ? sdk_->IsEURegion() : bool{};
}

void ZeltoSdk::GetGameJson(const std::string& matchVersion, TextAction onDataReceived) {
  if (sdk_) sdk_->GetGameJson(matchVersion, std::move(onDataReceived));
}

bool ZeltoSdk::IsSupportPrivacyBtn() {
  return sdk_ ? sdk_->IsSupportPrivacyBtn() : bool{};
}

void ZeltoSdk::OpenWifiSettings() {
  if (sdk_) sdk_->OpenWifiSettings();
}

void ZeltoSdk::OpenPhoneSettings() {
  if (sdk_) sdk_->OpenPhoneSettings();
}

void ZeltoSdk::PhoneVibrate(std::int32_t type) {
  if (sdk_) sdk_->PhoneVibrate(type);
}

void ZeltoSdk::GetFeatureWhitelist(WhitelistSuccess success, SdkAction fail) {
  if (sdk_) sdk_->GetFeatureWhitelist(std::move(success), std::move(fail));
}

void ZeltoSdk::SetImRankData(const ImRankData& imRankData, SdkResultAction action) {
  if (sdk_) sdk_->SetImRankData(imRankData, std::move(action));
}

void ZeltoSdk::ShowImRankList(const ImRankListInfo& imRankListInfo, SdkResultAction action) {
  if (sdk_) sdk_->ShowImRankList(imRankListInfo, std::move(action));
}

void ZeltoSdk::RequestAssetDelivery(const std::string& packName, AssetDeliveryAction action) {
  if (sdk_) sdk_->RequestAssetDelivery(packName, std::move(action));
}

std::string ZeltoSdk::GetAssetPath(const std::string& packName) {
  return sdk_ ? sdk_->GetAssetPath(packName) : std::string{};
}

void ZeltoSdk::RemovePack(const std::string& packName) {
  if (sdk_) sdk_->RemovePack(packName);
}

void ZeltoSdk::CancelPack(const std::string& packName) {
  if (sdk_) sdk_->CancelPack(packName);
}

// Without an implementation this is a value-initialised rectangle; the engine's screen isn't
// consulted, as it is in GetMiniGameScreenSize.
engine::ScreenRect ZeltoSdk::GetSafeArea() {
  return sdk_ ? sdk_->GetSafeArea() : engine::ScreenRect{};
}

void ZeltoSdk::ShowRewardInters(const std::string& sceneName, SdkAction success, SdkAction fail) {
  if (sdk_) sdk_->ShowRewardInters(sceneName, std::move(success), std::move(fail));
}

bool ZeltoSdk::HasRewardInters() {
  return sdk_ ? sdk_->HasRewardInters() : bool{};
}

void ZeltoSdk::StartSnapshot(SnapshotStartSuccess success, SdkMessageAction fail) {
  if (sdk_) sdk_->StartSnapshot(std::move(success), std::move(fail));
}

void ZeltoSdk::LoadSnapshot(TextAction success, SdkMessageAction fail) {
  if (sdk_) sdk_->LoadSnapshot(std::move(success), std::move(fail));
}

void ZeltoSdk::SaveSnapshot(const std::string& data, SdkAction success, SdkMessageAction fail) {
  if (sdk_) sdk_->SaveSnapshot(data, std::move(success), std::move(fail));
}

bool ZeltoSdk::IsRequirePushPermission() {
  return sdk_ ? sdk_->IsRequirePushPermission() : bool{};
}

void ZeltoSdk::OpenPush() {
  if (sdk_) sdk_->OpenPush();
}

std::string ZeltoSdk::GetPushRewardMessage(const std::string& key) {
  return sdk_ ? sdk_->GetPushRewardMessage(key) : std::string{};
}

std::vector<CrossInfo> ZeltoSdk::GetCrossList(const std::string& type, std::int32_t count) {
  return sdk_ ? sdk_->GetCrossList(type, count) : std::vector<CrossInfo>{};
}

void ZeltoSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
  if (sdk_) sdk_->CrossAction(action, crossInfo, sceneId);
}

std::string ZeltoSdk::GetCrossRewardMessage(const std::string& key) {
  return sdk_ ? sdk_->GetCrossRewardMessage(key) : std::string{};
}

bool ZeltoSdk::IsAvailableNewVersion() {
  return sdk_ ? sdk_->IsAvailableNewVersion() : bool{};
}

void ZeltoSdk::StartUpdateNewVersion() {
  if (sdk_) sdk_->StartUpdateNewVersion();
}

void ZeltoSdk::RequestSubscribeMessage(const std::vector<std::string>& tmplIds, SubscribeSuccess success, SdkCodeMessageAction fail) {
  if (sdk_) sdk_->RequestSubscribeMessage(tmplIds, std::move(success), std::move(fail));
}
// The callbacks go two ways: copies stay in the members for a channel that reports through
// OnRewardVideoCallBack, InvokeVideoSuccess or InvokeVideoFail, and the originals move into the
// implementation. Copying has to come first, because a moved-from function can't be relied on. The
// copies stay set until the next ShowVideo replaces them.
void ZeltoSdk::ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail) {
  videoSuccess_ = success;
  videoFail_ = fail;
  if (sdk_) sdk_->ShowVideo(sceneName, std::move(success), std::move(fail));
}

bool ZeltoSdk::HasVideo() {
  engine::Log::Info("[SDK调用成功] HasVideo 已过时 请改用 GetVideoFlag");
  return GetVideoFlag();
}

// Asks the implementation directly; going through the facade's own HasVideo would log its notice
// and recurse without end.
bool ZeltoSdk::GetVideoFlag() { return sdk_ && sdk_->HasVideo(); }

bool ZeltoSdk::HasInters() {
  engine::Log::Info("[SDK调用成功] HasInters 已过时 请改用 GetIntersFlag");
  return GetIntersFlag();
}

bool ZeltoSdk::GetIntersFlag() { return sdk_ && sdk_->HasInters(); }

// This and ShowInterstitial share intersClose_, so the most recent of the two calls owns the
// callback that OnExtraCallBack runs.
void ZeltoSdk::ShowInters(const std::string& sceneName, SdkAction onClose) {
  intersClose_ = onClose;
  if (sdk_) sdk_->ShowInters(sceneName, std::move(onClose));
}

void ZeltoSdk::ShowInterstitial(const std::string& sceneName, SdkAction onShow, SdkAction onClose) {
  intersClose_ = onClose;
  if (sdk_) sdk_->ShowInterstitial(sceneName, std::move(onShow), std::move(onClose));
}

bool ZeltoSdk::GetNativeFlag() { return sdk_ && sdk_->HasNative(); }

bool ZeltoSdk::HasBigNative() {
  engine::Log::Info("[SDK调用成功] HasBigNative 已过时,请改用GetBigNativeFlag");
  return GetBigNativeFlag();
}

bool ZeltoSdk::GetBigNativeFlag() { return sdk_ && sdk_->HasBigNative(); }

void ZeltoSdk::ShowBigNative() { ShowBigNative("unknown"); }

ChannelName ZeltoSdk::GetChannelName() { return sdk_ ? sdk_->GetChannelName() : ChannelName::Unknown; }

std::string ZeltoSdk::GetNetWorkCountryIso() { return sdk_ ? sdk_->GetNetWorkCountryIso() : std::string(); }

NetworkType ZeltoSdk::GetNetworkType() { return sdk_ ? sdk_->GetNetworkType() : NetworkType::UnKnown; }

// An implementation without an id of its own answers "", which stands for none.
std::string ZeltoSdk::GetSDKUserID() {
  // A missing implementation and an empty id take the same path, and the caller gets the device
  // identifier. GetSdkUID and GetDeviceUniqueID repeat the rule, so the three ids coincide when
  // none is supplied.
  const std::string id = sdk_ ? sdk_->GetSDKUserID() : std::string();
  return id.empty() ? engine::Device::UniqueIdentifier() : id;
}

std::string ZeltoSdk::GetSdkUID() {
  const std::string id = sdk_ ? sdk_->GetSdkUID() : std::string();
  return id.empty() ? engine::Device::UniqueIdentifier() : id;
}

std::string ZeltoSdk::GetDeviceUniqueID() {
  const std::string id = sdk_ ? sdk_->GetDeviceUniqueID() : std::string();
  return id.empty() ? engine::Device::UniqueIdentifier() : id;
}

glm::vec2 ZeltoSdk::GetMiniGameScreenSize() {
  if (sdk_) return sdk_->GetMiniGameScreenSize();
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

// Answers true without an implementation, unlike StartRecord and CanRecord, so stopping when
// nothing could have been started doesn't read as a failure.
bool ZeltoSdk::StopRecord() { return sdk_ ? sdk_->StopRecord() : true; }

DeviceInfo ZeltoSdk::GetDeviceInfo() {
  if (sdk_) return sdk_->GetDeviceInfo();
  DeviceInfo info;
  info.GAID = engine::Device::UniqueIdentifier();
  info.gaid = info.GAID;
  return info;
}

// Unlike the plain forwards, this runs fail when nothing is bound, so the caller gets an answer.
// The check comes before the moves, while fail still holds its target.
void ZeltoSdk::OpenCustomerServiceConversation(SdkAction success, SdkAction fail) {
  if (!sdk_) return InvokeIfSet(fail);
  sdk_->OpenCustomerServiceConversation(std::move(success), std::move(fail));
}

void ZeltoSdk::OpenCustomerService(SdkAction success, SdkAction fail) {
  if (!sdk_) return InvokeIfSet(fail);
  sdk_->OpenCustomerService(std::move(success), std::move(fail));
}

void ZeltoSdk::Share(SdkAction success, SdkCodeMessageAction fail) {
  Share(nlohmann::json(nullptr), std::move(success), std::move(fail));
}

void ZeltoSdk::ShareApp(const std::string& title, const std::string& imageUrl, SdkAction success) {
  ShareApp(title, imageUrl, "", std::move(success));
}

std::shared_ptr<IWeChatGameClubBtn> ZeltoSdk::CreateWeChatGameClubButton(std::int32_t left, std::int32_t top,
                                                                         std::int32_t width, std::int32_t height,
                                                                         const std::string& imageUrl) {
  std::shared_ptr<IWeChatGameClubBtn> button =
      sdk_ ? sdk_->CreateWeChatGameClubButton(left, top, width, height, imageUrl) : nullptr;
  // Covers both a missing implementation and one that returns null, so the caller receives a
  // button object in either case.
  return button ? button : std::make_shared<SimpleWeChatGameClubBtn>();
}

void ZeltoSdk::GetWeChatGameClubData(const GameClubDataTypeList& dataTypeList, GameClubDataSuccess success,
                                     SdkMessageAction fail) {
  if (!sdk_) return InvokeIfSet(fail, "no support");
  sdk_->GetWeChatGameClubData(dataTypeList, std::move(success), std::move(fail));
}

void ZeltoSdk::UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                               SdkAction success, SdkMessageAction fail) {
  if (!sdk_) return InvokeIfSet(fail, "not support");
  sdk_->UploadShareTask(taskId, fromUid, ext, std::move(success), std::move(fail));
}

void ZeltoSdk::GetShareTaskDetail(const std::string& taskId, ShareTaskDetailSuccess success, SdkMessageAction fail) {
  if (!sdk_) return InvokeIfSet(fail, "not support");
  sdk_->GetShareTaskDetail(taskId, std::move(success), std::move(fail));
}

// Delivers one answer, from the implementation or from the timer, whichever comes first. Both
// share one ActionHandler, and the first Invoke empties it. With a timeOut of 5, text arriving
// after 2 seconds is delivered and the timer later finds nothing to call; text arriving after 7
// seconds is dropped, because the empty string went out at 5.
void ZeltoSdk::RequestRemoteConfig(TextAction complete, float timeOut) {
  if (!sdk_) return InvokeIfSet(complete, "");
  auto handler = std::make_shared<ActionHandler<const std::string&>>(std::move(complete));
  sdk_->RequestRemoteConfig([handler](const std::string& text) { handler->Invoke(text, true); });
  // An implementation that answers inside the call has already emptied the handler, and a caller
  // may have passed no callback at all; neither case needs a timer.
  if (handler->Complete) StartRoutine(RemoteConfigTimeOut(timeOut, handler));
}

// The handler is taken by value because the coroutine keeps such a parameter in its own frame; a
// reference could be left dangling during the wait.
engine::Routine ZeltoSdk::RemoteConfigTimeOut(float seconds, std::shared_ptr<ActionHandler<const std::string&>> handler) {
  co_await engine::WaitForSeconds(seconds);
  handler->Invoke("", true);
}

void ZeltoSdk::HttpPost(const std::string& url, const std::string& data, XHttpClient::PostSuccess success,
                        XHttpClient::Fail fail, const engine::HttpHeaders& header, std::int32_t timeOut) {
  if (sdk_) return sdk_->HttpPost(url, data, std::move(success), std::move(fail), header, timeOut);
  GetXHttpClient().Post(url, data, std::move(success), std::move(fail), header, timeOut);
}

// The getter installed in Init ends here, so requests handed to it take the same route as direct
// ones: the implementation first, otherwise the facade's own client.
void ZeltoSdk::HttpGet(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
                       const engine::HttpHeaders& header, std::int32_t timeOut) {
  if (sdk_) return sdk_->HttpGet(url, std::move(success), std::move(fail), header, timeOut);
  GetXHttpClient().Get(url, std::move(success), std::move(fail), header, timeOut);
}

std::int32_t ZeltoSdk::ShowToast(const std::string& text, bool blocksRaycasts, float duration) {
  if (sdk_) return sdk_->ShowToast(text, blocksRaycasts, duration);
  // The fallback toast is given no blocksRaycasts value, so that argument has no effect without an
  // implementation.
  return ToastGUI::Instance().ShowToast(text, duration);
}

bool ZeltoSdk::IsSeaApp() { return sdk_ ? sdk_->IsSeaApp() : CommonTool::IsSeaApp(); }

void ZeltoSdk::GetNTP(NtpSuccess success, SdkMessageAction fail) {
  if (sdk_) return sdk_->GetNTP(std::move(success), std::move(fail));
  HttpApi::GetNTP(std::move(success), std::move(fail));
}

void ZeltoSdk::GetIp(TextAction success, SdkMessageAction fail) {
  if (sdk_) return sdk_->GetIp(std::move(success), std::move(fail));
  HttpApi::GetIp(
      [success = std::move(success)](const std::string& address) {
        // On this fallback path an empty answer still counts as success and is delivered as the
        // loopback address. An answer from an implementation is passed on without this
        // substitution.
        InvokeIfSet(success, address.empty() ? std::string("127.0.0.1") : address);
      },
      std::move(fail));
}

// Off Android there is no asset manager to ask.
std::vector<std::string> ZeltoSdk::GetAndroidAssetsFiles(const std::string& dir) {
  return sdk_ ? sdk_->GetAndroidAssetsFiles(dir) : std::vector<std::string>{};
}

std::vector<std::string> ZeltoSdk::GetAAAndroidBundleFiles() {
  return sdk_ ? sdk_->GetAAAndroidBundleFiles() : std::vector<std::string>{};
}

bool ZeltoSdk::GetRewardIntersFlag() { return HasRewardInters(); }

void ZeltoSdk::GetWeChatGameClubDataJoinTime(Int64Success success, SdkMessageAction fail) {
  GetWeChatGameClubDataOfType(kClubJoinTime, std::move(success), std::move(fail));
}

void ZeltoSdk::GetWeChatGameClubDataPostLikeNumber(Int64Success success, SdkMessageAction fail) {
  GetWeChatGameClubDataOfType(kClubPostLikeNumber, std::move(success), std::move(fail));
}

void ZeltoSdk::GetWeChatGameClubDataPostPublishNumber(Int64Success success, SdkMessageAction fail) {
  GetWeChatGameClubDataOfType(kClubPostPublishNumber, std::move(success), std::move(fail));
}

// Asks for one type, then searches the reply for it, since the reply is a list that may hold other
// types or lack this one. For type 4, a reply with entries of types 1 and 4 skips the first and
// passes the second's value to success. With duplicates the first match wins.
void ZeltoSdk::GetWeChatGameClubDataOfType(std::int64_t dataType, Int64Success success, SdkMessageAction fail) {
  // fail is captured by the callback and also passed as an argument, because a failed request and
  // a reply without usable data arrive on different paths.
  GetWeChatGameClubData(
      {{dataType, ""}},
      [dataType, success, fail](std::optional<std::vector<GameClubDataByType>> data) {
        // A missing list is told apart from an empty one, which passes this test and ends at the
        // no-match message below.
        if (!data) return InvokeIfSet(fail, "返回数据为null");
        for (const GameClubDataByType& entry : *data) {
          if (entry.dataType == dataType) return InvokeIfSet(success, entry.value);
        }
        InvokeIfSet(fail, "找不到匹配数据");
      },
      fail);
}

// Accepts an empty callback: the routine still waits, then has nothing to call.
// StartDelayedCallback turns one away before it starts a routine.
void ZeltoSdk::WaitTo(float time, SdkAction callback) { StartRoutine(DelayedCall(time, std::move(callback))); }

void ZeltoSdk::StartDelayedCallback(float delay, SdkAction callback) {
  if (!callback) {
    Log("Callback is null. No action will be executed.");
    return;
  }
  StartRoutine(DelayedCall(delay, std::move(callback)));
}

engine::Routine ZeltoSdk::DelayedCall(float seconds, SdkAction callback) {
  co_await engine::WaitForSeconds(seconds);
  InvokeIfSet(callback);
}

// On the local route StartLocalArchiveServer has already run during Init, so success is reported
// at once. That doesn't tell whether the build has a server; CloudArchive_GetKeys and
// CloudArchive_GetData report its absence through fail.
void ZeltoSdk::CloudArchive_Initialize(SdkAction success, SdkMessageAction fail) {
  if (UseLocalHostCloudArchiveServer()) return InvokeIfSet(success);
  if (sdk_) sdk_->CloudArchive_Initialize(std::move(success), std::move(fail));
}

// The route depends on the channel's row, not on sdk_. On the channel route with nothing bound no
// callback runs, while on the local route a missing server runs fail.
void ZeltoSdk::CloudArchive_GetKeys(CloudArchiveGetKeysSuccess success, SdkMessageAction fail) {
  if (!UseLocalHostCloudArchiveServer()) {
    if (sdk_) sdk_->CloudArchive_GetKeys(std::move(success), std::move(fail));
    return;
  }
  if (ILocalHostCloudArchiveServer* server = ILocalHostCloudArchiveServer::Instance()) {
    return server->GetKeys(std::move(success), std::move(fail));
  }
  InvokeIfSet(fail, "no support");
}

void ZeltoSdk::CloudArchive_GetData(const std::string& key, CloudArchiveGetDataSuccess success,
                                    SdkMessageAction fail) {
  if (!UseLocalHostCloudArchiveServer()) {
    if (sdk_) sdk_->CloudArchive_GetData(key, std::move(success), std::move(fail));
    return;
  }
  if (ILocalHostCloudArchiveServer* server = ILocalHostCloudArchiveServer::Instance()) {
    return server->GetData(key, std::move(success), std::move(fail));
  }
  InvokeIfSet(fail, "no support");
}

// Has no callback, so a write that finds no implementation on the channel route, or no server on
// the local one, ends without notice to the caller.
void ZeltoSdk::CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content) {
  if (!UseLocalHostCloudArchiveServer()) {
    if (sdk_) sdk_->CloudArchive_SetData(key, version, content);
    return;
  }
  if (ILocalHostCloudArchiveServer* server = ILocalHostCloudArchiveServer::Instance()) {
    server->SetData(key, version, content);
  }
}

// Takes the same route as CloudArchive_SetData, so the sync addresses the store that received the
// writes.
void ZeltoSdk::CloudArchive_UploadSync() {
  if (!UseLocalHostCloudArchiveServer()) {
    if (sdk_) sdk_->CloudArchive_UploadSync();
    return;
  }
  if (ILocalHostCloudArchiveServer* server = ILocalHostCloudArchiveServer::Instance()) server->UploadSync();
}

// Turns a channel's yes-or-no result into the callbacks stored by the last ShowVideo. Success goes
// through InvokeVideoSuccess because the reward event has to be raised as well.
void ZeltoSdk::OnRewardVideoCallBack(bool success) {
  if (success) return InvokeVideoSuccess();
  InvokeIfSet(videoFail_);
}

// The stored callback runs before the event, so the event's subscribers see what it has already
// changed. The event is raised even when no callback is stored.
void ZeltoSdk::InvokeVideoSuccess() {
  InvokeIfSet(videoSuccess_);
  OnVideoRewardSuccessEvent.Raise();
}

void ZeltoSdk::InvokeVideoFail() { InvokeIfSet(videoFail_); }

// Acts on the interstitial close code and ignores other codes; the message text isn't used. It
// runs the callback kept by ShowInters or ShowInterstitial, so a close reported as a code still
// reaches the caller.
void ZeltoSdk::OnExtraCallBack(std::int32_t code, const std::string&) {
  if (code == static_cast<std::int32_t>(CallBackCode::IntersOnClose)) InvokeIfSet(intersClose_);
}

// This and the next two methods pass a signal on to subscribers and keep no state, so pairing a
// begin with its end is up to the code that calls them.
void ZeltoSdk::InvokeIOSPauseEvent(bool isPause) { OnIOSPauseGameEvent.Raise(isPause); }
void ZeltoSdk::InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent.Raise(); }
void ZeltoSdk::InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent.Raise(); }

}  // namespace game
