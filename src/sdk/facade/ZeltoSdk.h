/*
 * Declares the component that game code calls for accounts, ads, sharing, recording, analytics,
 * cloud archives and timers, with the channel's own code kept behind a BaseSdk pointer. Callers go
 * through Instance and hand over callbacks that carry the result; most callback types are
 * BaseSdk's own, so they can cross the facade without conversion. Video and interstitial callbacks
 * have slots in the component, while the switches and events are static and belong to the class.
 * Binding comes with first use and takes no callbacks; InitSdk is a separate call that takes a
 * success and a fail.
 */
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "sdk/base/BaseSdk.h"
#include "sdk/config/AppChannel.h"
#include "sdk/facade/ActionHandler.h"
#include "sdk/facade/SDKBindingItem.h"

namespace game {

// A declaration is enough here because the Ref member only names the type. Callers get an
// XHttpClient reference from GetXHttpClient and need not know the component.
class XHttpClientInstance;

// The one way into the distribution channel's services. On first use it binds the channel's
// implementation class (by the binding table and the class registry, DemoSdk when the channel
// has no row) and from then on forwards every catalogue operation to it. Without a bound
// implementation (its class was missing) an operation returns false, 0 or an empty value and
// calls no callback, except where noted. Lives on the persistent object "ZeltoSdk".
class ZeltoSdk : public engine::Component {
 public:
  using LoginGoogleSuccess = BaseSdk::LoginGoogleSuccess;
  using GameClubDataSuccess = BaseSdk::GameClubDataSuccess;
  using ShareTaskDetailSuccess = BaseSdk::ShareTaskDetailSuccess;
  using RankDataSuccess = BaseSdk::RankDataSuccess;
  using TextAction = BaseSdk::TextAction;
  using CloudArchiveGetKeysSuccess = BaseSdk::CloudArchiveGetKeysSuccess;
  using CloudArchiveGetDataSuccess = BaseSdk::CloudArchiveGetDataSuccess;
  using NtpSuccess = BaseSdk::NtpSuccess;
  using WhitelistSuccess = BaseSdk::WhitelistSuccess;
  using AssetDeliveryAction = BaseSdk::AssetDeliveryAction;
  using SnapshotStartSuccess = BaseSdk::SnapshotStartSuccess;
  using SubscribeSuccess = BaseSdk::SubscribeSuccess;
  using GameClubDataTypeList = BaseSdk::GameClubDataTypeList;
  using Int64Success = std::function<void(std::int64_t value)>;

  static constexpr const char* kObjectName = "ZeltoSdk";
  static constexpr const char* kDebugMarkerFile = "zeltosdk_debug.bin";
  static constexpr std::int32_t kLocalArchiveAutoSyncSeconds = 30;

  // A channel has at most one row, since the map is keyed by it. The map is const, so operator[]
  // does not compile on it; look a channel up with find and handle the case of no row, which is
  // legal.
  static const std::map<AppChannel, SDKBindingItem>& SdkBindings();

  // The debug switch: while on, Log writes to the console.
  static bool LOG_MODE();
  // Static, so the switch can be set without first creating and binding an instance.
  static void SetLOG_MODE(bool on);
  static void Log(std::string_view content);

  // Gates the user property calls only; Track, DoEventMultiple and TrackSpecial ignore it. It is
  // read on each call and nothing is queued, so properties reported while it is false are dropped,
  // not sent once it turns true.
  static inline bool UserPropertyIsEnable = true;
  // The four events are static, so a subscription is tied to the class and not to one instance. A
  // handler that captures a shorter-lived object must be removed before that object goes.
  static inline engine::Event<> OnVideoRewardSuccessEvent;
  static inline engine::Event<bool> OnIOSPauseGameEvent;
  static inline engine::Event<> OnCloudArchiveSyncBeginEvent;
  static inline engine::Event<> OnCloudArchiveSyncEndEvent;

  // Created and initialised on first use, under a lock. A binding error reaches this first
  // caller; the instance stays, without an implementation.
  static ZeltoSdk& Instance();
  // Lets teardown code ask before it calls Instance, which would create and bind a fresh
  // component.
  static bool HasInstance();
  // Forgets the singleton; its object stays alive and the next Instance makes another.
  static void SetInstanceNull();

  AppChannel Channel() const;
  // A constant, so a caller's development branch never runs, whatever LOG_MODE or the marker file
  // says.
  bool IsDevelopment() const { return false; }
  // Hands out a reference and not a pointer, so there is no null state for a caller to test.
  XHttpClient& GetXHttpClient();
  // The bound implementation, or null.
  BaseSdk* Sdk() const { return sdk_.get(); }

  // Switches LOG_MODE on when the marker file is four folders above the data folder (shared
  // storage on Android) or in it. Returns whether it was found; the content is never read.
  static bool OpenDebugModeIfMarked(const std::filesystem::path& dataFolder);

  static std::string GetVersionCode();
  static bool UseLocalHostCloudArchiveServer();
  // The input is const and the result is a separate vector, so the caller's list stays as it was.
  static std::vector<RankResponseInfo> ConvertToRankData(const std::vector<RankResponseInfo>& responseInfos);
  // Reads a flat list of alternating keys and values: "level", 3, "mode", "hard" gives level=3 and
  // mode=hard. A last key without a value is left out, and so is a pair whose key is null or empty
  // text.
  static KVItems ObjectsToKvItems(const KeyValueArray& keyValues);

  void InitSdk(SdkAction success, SdkAction fail);

  // Forwarded as they are.
  void LoginGoogle(LoginGoogleSuccess success, SdkAction fail);
  void Login(SdkAction success, SdkAction fail);
  bool IsClickTriggerVideo();
  void ShowBanner(BannerType bannerType);
  void HideBanner();
  void HideBigNative();
  void ShowBigNative(const std::string& scene);
  bool HasNative();
  void ShowNativeAd(const std::string& scene);
  void HideNative();
  void ShowFloatIconAd(float posX, float posY);
  void HideFloatIcon();
  bool GetTemplateAdFlag();
  void ShowTemplateAd(const std::string& scene);
  void HideTemplateAd();
  bool GetNativeIconFlag();
  void ShowNativeIcon(const std::string& scene, float spx, float spy);
  void HideNativeIcon();
  bool GetNativeIcon2Flag();
  void ShowNativeIcon2(const std::string& scene, float spx, float spy);
  void HideNativeIcon2();
  bool GetBlockFlag();
  void ShowBlock(const std::string& scene);
  void HideBlock();
  bool GetPatchAdFlag();
  void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize, float heightNormalize);
  void HidePatchAd();
  bool IsSupportExitRetention();
  void PopUpExitRetention();
  bool HasExit();
  void Exit();
  bool HasGameCounsel();
  void OpenReview();
  void OpenNativeReview();
  void OpenStore(const std::string& pkm);
  DeviceType GetDeviceType();
  std::string GetSDKUserPicUrl();
  bool CanRecord();
  bool StartRecord();
  float GetRecordDuration();
  bool CanShareRecord();
  void ShareRecord(SdkAction success, SdkMessageAction fail, SdkAction cancel, const std::string& title, const std::vector<std::string>& topics);
  void ClearRecord();
  bool HasCustomerServiceConversation();
  bool HasCustomerService();
  bool IsSupportShortcut();
  void CreateShortcut(SdkAction success, SdkAction fail);
  bool IsSupportCommonUse();
  void AddCommonUse(SdkAction success, SdkAction fail);
  void Share(const nlohmann::json& dictionary, SdkAction success, SdkCodeMessageAction fail);
  void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, SdkAction result);
  void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
  void ShareAppWithQuery(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, const std::string& query, SdkAction success);
  void ShareAppWithTask(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId, const std::string& taskId, const std::string& ext, SdkAction success);
  void GetRankData(const RankData& rankData, RankDataSuccess success, SdkMessageAction fail);
  void UploadUserRankData(const UpScore& upScore, SdkAction success, SdkMessageAction fail);
  bool HasMoreGame();
  void OpenMoreGame();
  bool GetSpecialGameSwitch();
  bool IsEnterFromSidebar();
  bool IsSupportSidebar();
  void NavigateToSidebar(SdkAction success, SdkMessageAction fail);
  void ShowPrivacy();
  bool IsEURegion();
  void GetGameJson(const std::string& matchVersion, TextAction onDataReceived);
  bool IsSupportPrivacyBtn();
  void OpenWifiSettings();
  void OpenPhoneSettings();
  void PhoneVibrate(std::int32_t type);
  void GetFeatureWhitelist(WhitelistSuccess success, SdkAction fail);
  void SetImRankData(const ImRankData& imRankData, SdkResultAction action);
  void ShowImRankList(const ImRankListInfo& imRankListInfo, SdkResultAction action);
  void RequestAssetDelivery(const std::string& packName, AssetDeliveryAction action);
  std::string GetAssetPath(const std::string& packName);
  void RemovePack(const std::string& packName);
  void CancelPack(const std::string& packName);
  engine::ScreenRect GetSafeArea();
  void ShowRewardInters(const std::string& sceneName, SdkAction success, SdkAction fail);
  bool HasRewardInters();
  void StartSnapshot(SnapshotStartSuccess success, SdkMessageAction fail);
  void LoadSnapshot(TextAction success, SdkMessageAction fail);
  void SaveSnapshot(const std::string& data, SdkAction success, SdkMessageAction fail);
  bool IsRequirePushPermission();
  void OpenPush();
  std::string GetPushRewardMessage(const std::string& key);
  std::vector<CrossInfo> GetCrossList(const std::string& type, std::int32_t count);
  void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId);
  std::string GetCrossRewardMessage(const std::string& key);
  bool IsAvailableNewVersion();
  void StartUpdateNewVersion();
  void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, SubscribeSuccess success, SdkCodeMessageAction fail);

  // Forwarded with a difference.
  void ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail);
  bool HasVideo();
  bool GetVideoFlag();
  bool HasInters();
  bool GetIntersFlag();
  void ShowInters(const std::string& sceneName, SdkAction onClose);
  void ShowInterstitial(const std::string& sceneName, SdkAction onShow, SdkAction onClose);
  bool GetNativeFlag();
  bool HasBigNative();
  bool GetBigNativeFlag();
  // Overloads the forwarded ShowBigNative(scene). Passing an empty scene name and passing none are
  // therefore two different calls.
  void ShowBigNative();
  ChannelName GetChannelName();
  std::string GetNetWorkCountryIso();
  NetworkType GetNetworkType();
  std::string GetSDKUserID();
  std::string GetSdkUID();
  std::string GetDeviceUniqueID();
  glm::vec2 GetMiniGameScreenSize();
  bool StopRecord();
  DeviceInfo GetDeviceInfo();
  void OpenCustomerServiceConversation(SdkAction success, SdkAction fail);
  void OpenCustomerService(SdkAction success, SdkAction fail);
  void Share(SdkAction success, SdkCodeMessageAction fail);
  // Told apart from the forwarded ShareApp by argument count alone: two texts and a callback land
  // here, three texts and a callback land there.
  void ShareApp(const std::string& title, const std::string& imageUrl, SdkAction success);
  // The button is shared, so it lives as long as someone holds the pointer. The result can be
  // null, as when no implementation is bound, so test it before use.
  std::shared_ptr<IWeChatGameClubBtn> CreateWeChatGameClubButton(std::int32_t left, std::int32_t top,
                                                                 std::int32_t width, std::int32_t height,
                                                                 const std::string& imageUrl);
  void GetWeChatGameClubData(const GameClubDataTypeList& dataTypeList, GameClubDataSuccess success,
                             SdkMessageAction fail);
  void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                       SdkAction success, SdkMessageAction fail);
  void GetShareTaskDetail(const std::string& taskId, ShareTaskDetailSuccess success, SdkMessageAction fail);
  // complete gets the answer or, after timeOut seconds of game time, ""; never both.
  void RequestRemoteConfig(TextAction complete, float timeOut);
  // The defaults fill in from the right, so a caller who wants a timeout must also pass a header;
  // {} gives an empty one.
  void HttpPost(const std::string& url, const std::string& data, XHttpClient::PostSuccess success,
                XHttpClient::Fail fail, const engine::HttpHeaders& header = {}, std::int32_t timeOut = 0);
  void HttpGet(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
               const engine::HttpHeaders& header = {}, std::int32_t timeOut = 0);
  std::int32_t ShowToast(const std::string& text, bool blocksRaycasts, float duration);
  bool IsSeaApp();
  void GetNTP(NtpSuccess success, SdkMessageAction fail);
  void GetIp(TextAction success, SdkMessageAction fail);
  std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);
  std::vector<std::string> GetAAAndroidBundleFiles();
  bool GetRewardIntersFlag();

  // Game-club figures: the join time, the post like count and the post publish count.
  void GetWeChatGameClubDataJoinTime(Int64Success success, SdkMessageAction fail);
  void GetWeChatGameClubDataPostLikeNumber(Int64Success success, SdkMessageAction fail);
  void GetWeChatGameClubDataPostPublishNumber(Int64Success success, SdkMessageAction fail);

  // Calls back after that many seconds of scaled game time (a time scale of 0 holds it).
  void WaitTo(float time, SdkAction callback);
  void StartDelayedCallback(float delay, SdkAction callback);

  // Analytics. A Track with no value sends the integer 1.
  void DotEvent(const std::string& eventName, const std::string& field, const std::string& value, EventLevel level);
  void DotEvent(const std::string& eventName, const std::string& field, std::int32_t value, EventLevel level);
  void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
  // KVValue is a variant, and its null alternative is how a caller says that the event has no
  // value. This form wraps the pair in a one-entry bag and passes it to the overload below.
  void Track(const std::string& eventName, const std::string& field, const KVValue& value, EventLevel level);
  void Track(const std::string& eventName, const KVItems& items, EventLevel level);
  // A key given twice throws std::invalid_argument and nothing is sent.
  void DoEventMultiple(const std::string& eventName, const KeyValueArray& keyValues);
  // Unlike the array forms, which end in Track, this one reaches the implementation's own
  // DoEventMultiple, so a channel may treat the same properties differently.
  void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
  void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValueArray& keyValues);
  // Tests UserPropertyIsEnable before converting the array, so while the switch is off even a
  // repeated key raises nothing.
  void SetUserProperty(const KeyValueArray& data);
  void SetUserProperty(const KVItems& items);
  void TrackUserProperty(const std::string& property, const KVValue& value);
  void TrackUserProperty(const KVItems& items);
  // The event is an enum value and not free text, and it does not depend on UserPropertyIsEnable.
  void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);

  // Cloud archive: the local archive server for channels without an archive of their own.
  void CloudArchive_Initialize(SdkAction success, SdkMessageAction fail);
  void CloudArchive_GetKeys(CloudArchiveGetKeysSuccess success, SdkMessageAction fail);
  void CloudArchive_GetData(const std::string& key, CloudArchiveGetDataSuccess success, SdkMessageAction fail);
  // Takes no callbacks, unlike the reads above, so the caller learns nothing here about whether
  // the write succeeded. The version is the caller's to supply.
  void CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content);
  void CloudArchive_UploadSync();

  // Results from the channel or the host.
  void OnRewardVideoCallBack(bool success);
  void InvokeVideoSuccess();
  void InvokeVideoFail();
  void OnExtraCallBack(std::int32_t code, const std::string& data);
  void InvokeIOSPauseEvent(bool isPause);
  // Static like the events themselves, so a sync can be announced without an instance.
  static void InvokeOnCloudArchiveSyncBegin();
  static void InvokeOnCloudArchiveSyncEnd();

 private:
  void Init();
  void StartLocalArchiveServer();
  void BindImplementation();
  void GetWeChatGameClubDataOfType(std::int64_t dataType, Int64Success success, SdkMessageAction fail);
  // Static and with its arguments by value, so the routine leans on no member and on none of the
  // caller's locals, which may be gone when the delay ends.
  static engine::Routine DelayedCall(float seconds, SdkAction callback);
  // The handler is shared because both the answer and the timeout need it and either may come
  // last; the shared count keeps it alive until both have let go.
  static engine::Routine RemoteConfigTimeOut(float seconds, std::shared_ptr<ActionHandler<const std::string&>> handler);

  // One slot per callback and not a queue: the pair can serve a single video at a time, so a
  // second request cannot keep its callbacks beside those of the first.
  SdkAction videoSuccess_;
  SdkAction videoFail_;
  // Separate from the video pair, so storing an interstitial's callback leaves a pending video's
  // callbacks in place.
  SdkAction intersClose_;
  // The sole owner of the implementation. Sdk() only lends the raw pointer, which must not be
  // deleted or kept past this component. Null is a lasting, legal state, so test it before each
  // forward, as Track does.
  std::unique_ptr<BaseSdk> sdk_;
  engine::Ref<XHttpClientInstance> httpClient_;
};

}  // namespace game
