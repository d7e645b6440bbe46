/*
 * Puts the operations a game asks of its channel behind one class of virtual methods, so that
 * calling code works through BaseSdk and the concrete channel decides what happens. An
 * implementation must supply OnCreate and InitSdk; the other operations already have bodies and
 * are overridden where the channel differs. Control starts with construction, then OnCreate, then
 * InitSdk. Results come back either as plain return values or through std::function callbacks,
 * which may run inside the call itself, as they do in DemoSdk. The one piece of state is an HTTP
 * client handle, which subclasses reach through HttpClient().
 */
#pragma once
#include <nlohmann/json.hpp>

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/HttpHeaders.h"
#include "engine/platform/ScreenRect.h"
#include "engine/scene/Ref.h"
#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/CloudArchiveGetKeysResult.h"
#include "sdk/base/BannerType.h"
#include "sdk/base/CrossActionType.h"
#include "sdk/base/DeviceType.h"
#include "sdk/base/EventLevel.h"
#include "sdk/base/IWeChatGameClubBtn.h"
#include "sdk/base/NetworkType.h"
#include "sdk/base/PatchAdType.h"
#include "sdk/base/SdkCallbacks.h"
#include "sdk/base/SpecialEventName.h"
#include "sdk/config/ChannelName.h"
#include "sdk/http/XHttpClient.h"
#include "sdk/records/CrossInfo.h"
#include "sdk/records/DeviceInfo.h"
#include "sdk/records/GameClubDataByType.h"
#include "sdk/records/ImRankData.h"
#include "sdk/records/ImRankListInfo.h"
#include "sdk/records/KVItems.h"
#include "sdk/records/RankData.h"
#include "sdk/records/RankResponseInfo.h"
#include "sdk/records/ShareTaskDetailInfo.h"
#include "sdk/records/SnapshotPlayerInfo.h"
#include "sdk/records/UpScore.h"

namespace game {

// A forward declaration is enough because this header only names the type inside an engine::Ref
// member. Code that needs its members has to include the full definition itself.
class XHttpClientInstance;

// The catalogue of channel operations. A channel implementation overrides what its channel
// offers and keeps the defaults for the rest: a default fails the request through its fail
// callback, answers a harmless constant, or does the job with the engine's own means. Every
// default writes one "[BaseSdk] " line to the SDK's debug log. Fail callbacks run before the
// operation returns.
class BaseSdk {
 public:
  using LoginGoogleSuccess = std::function<void(const std::string& id, const std::string& token)>;
  using GameClubDataSuccess = std::function<void(std::optional<std::vector<GameClubDataByType>> data)>;
  using ShareTaskDetailSuccess = std::function<void(const std::vector<ShareTaskDetailInfo>& details)>;
  using RankDataSuccess = std::function<void(const std::vector<RankResponseInfo>& ranks)>;
  using TextAction = std::function<void(const std::string& text)>;
  using CloudArchiveGetKeysSuccess = std::function<void(const CloudArchiveGetKeysResult&)>;
  using CloudArchiveGetDataSuccess = std::function<void(const CloudArchiveGetDateResult&)>;
  using NtpSuccess = std::function<void(std::int64_t seconds)>;
  using WhitelistSuccess = std::function<void(const std::vector<std::string>& features)>;
  using AssetDeliveryAction = std::function<void(const std::string& a, const std::string& b)>;
  using SnapshotStartSuccess = std::function<void(const SnapshotPlayerInfo&)>;
  using SubscribeSuccess = std::function<void(const std::map<std::string, std::string>& results)>;
  // (data type, value) pairs of a game-club request.
  using GameClubDataTypeList = std::vector<std::pair<std::int64_t, std::string>>;

  // Kept out of line, like the destructor, because both may have to release httpClient_, whose
  // target type is only forward-declared here. Moving either body into the header could demand the
  // complete type in every file that includes it.
  BaseSdk();
  // Virtual so that deleting a channel through a BaseSdk pointer also runs the destructor of the
  // derived class.
  virtual ~BaseSdk();
  // With copying deleted and no move operations declared, an instance can be neither copied nor
  // moved. Its address stays the same for its whole life, so hold it by pointer or reference.
  BaseSdk(const BaseSdk&) = delete;
  BaseSdk& operator=(const BaseSdk&) = delete;

  // The facade calls OnCreate once, right after it creates the implementation.
  virtual void OnCreate() = 0;
  // Have everything the callbacks touch ready before calling: DemoSdk runs success before InitSdk
  // returns, so code placed after the call may execute later than the callback.
  virtual void InitSdk(SdkAction success, SdkAction fail) = 0;

  // Login.
  virtual void LoginGoogle(LoginGoogleSuccess success, SdkAction fail);
  // Unlike LoginGoogle, success carries no id or token here, so a caller that needs the account
  // has to ask for it separately.
  virtual void Login(SdkAction success, SdkAction fail);

  // Adverts.
  virtual void ShowVideo(const std::string& sceneName, SdkAction success, SdkAction fail);
  // The queries in this class are not const. An override must leave const out too, since adding it
  // declares a different function; writing override makes the compiler catch that.
  virtual bool HasVideo();
  virtual bool IsClickTriggerVideo();
  virtual bool HasInters();
  virtual void ShowInters(const std::string& scene, SdkAction onClose);
  // onShow comes before onClose and both have the same type, so swapping them still compiles.
  // ShowInters above takes only the close action.
  virtual void ShowInterstitial(const std::string& sceneName, SdkAction onShow, SdkAction onClose);
  virtual void ShowBanner(BannerType bannerType);
  // Takes no banner type, so a caller cannot pick which banner to hide when it has asked for
  // several kinds.
  virtual void HideBanner();
  virtual bool HasBigNative();
  virtual void HideBigNative();
  virtual void ShowBigNative(const std::string& scene);
  virtual bool HasNative();
  virtual void ShowNativeAd(const std::string& scene);
  virtual void HideNative();
  virtual void ShowFloatIconAd(float posX, float posY);
  virtual void HideFloatIcon();
  virtual bool GetTemplateAdFlag();
  virtual void ShowTemplateAd(const std::string& scene);
  virtual void HideTemplateAd();
  virtual bool GetNativeIconFlag();
  virtual void ShowNativeIcon(const std::string& scene, float spx, float spy);
  virtual void HideNativeIcon();
  virtual bool GetNativeIcon2Flag();
  virtual void ShowNativeIcon2(const std::string& scene, float spx, float spy);
  virtual void HideNativeIcon2();
  virtual bool GetBlockFlag();
  virtual void ShowBlock(const std::string& scene);
  virtual void HideBlock();
  virtual bool GetPatchAdFlag();
  // All four floats must be passed whatever the type, although only PatchAdType::Custom is
  // described as having a rectangle of its own. They are ordered x, y, width, height, and the
  // compiler cannot notice a swap.
  virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                           float widthNormalize, float heightNormalize);
  virtual void HidePatchAd();

  // Exit, store and channel.
  virtual bool IsSupportExitRetention();
  virtual void PopUpExitRetention();
  virtual bool HasExit();
  virtual void Exit();
  virtual ChannelName GetChannelName();
  virtual bool HasGameCounsel();
  virtual void OpenReview();
  virtual void OpenNativeReview();
  virtual void OpenStore(const std::string& pkm);

  // Device and network.
  virtual std::string GetNetWorkCountryIso();
  virtual DeviceType GetDeviceType();
  // The two enums place UnKnown differently: it is 0 in DeviceType but 6 in NetworkType. A
  // zero-initialised NetworkType therefore reads as WIFI, so an override without an answer has to
  // return UnKnown explicitly.
  virtual NetworkType GetNetworkType();
  virtual std::string GetSDKUserID();
  virtual std::string GetSdkUID();
  virtual std::string GetSDKUserPicUrl();
  virtual std::string GetDeviceUniqueID();
  virtual glm::vec2 GetMiniGameScreenSize();

  // Record and share.
  virtual bool CanRecord();
  virtual bool StartRecord();
  virtual bool StopRecord();
  virtual float GetRecordDuration();
  virtual bool CanShareRecord();
  // Cancelling has its own callback, apart from success and failure. A caller that pauses
  // something while sharing has to resume it in all three.
  virtual void ShareRecord(SdkAction success, SdkMessageAction fail, SdkAction cancel, const std::string& title,
                           const std::vector<std::string>& topics);
  virtual void ClearRecord();

  // Customer service, shortcuts and the like.
  virtual void OpenCustomerServiceConversation(SdkAction success, SdkAction fail);
  virtual bool HasCustomerServiceConversation();
  virtual void OpenCustomerService(SdkAction success, SdkAction fail);
  virtual bool HasCustomerService();
  virtual bool IsSupportShortcut();
  virtual void CreateShortcut(SdkAction success, SdkAction fail);
  virtual bool IsSupportCommonUse();
  virtual void AddCommonUse(SdkAction success, SdkAction fail);

  // Analytics.
  virtual void DotEvent(const std::string& eventName, const std::string& field, const std::string& value,
                        EventLevel level);
  // The argument's type picks the overload: 3 or true comes here, 3.0f goes to the float version
  // and the literal "3" to the string version. A double such as 3.0, or a std::int64_t, converts
  // equally well to both number types, so the call is ambiguous until it is cast.
  virtual void DotEvent(const std::string& eventName, const std::string& field, std::int32_t value, EventLevel level);
  // A subclass that overrides just one DotEvent hides the other two for calls made through its own
  // type. Calls through BaseSdk still see all three. The same holds for DoEventMultiple and
  // SetUserProperty.
  virtual void DotEvent(const std::string& eventName, const std::string& field, float value, EventLevel level);
  virtual void DoEventMultipleWithLevel(const std::string& eventName, EventLevel level, const KeyValueArray& keyValues);
  virtual void DoEventMultiple(const std::string& eventName, const KeyValueArray& keyValues);
  // The level comes last here but second in DoEventMultipleWithLevel, and the overload above takes
  // none.
  virtual void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
  virtual void SetUserProperty(const KeyValueArray& data);
  virtual void SetUserProperty(const KVItems& items);
  virtual void TrackUserProperty(const KVItems& items);
  virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level);
  virtual void TrackSpecial(SpecialEventName eventName, const KVItems& items, EventLevel level);

  // Sharing and the game club. dictionary is a JSON object, or null.
  virtual void Share(const nlohmann::json& dictionary, SdkAction success, SdkCodeMessageAction fail);
  // The single action has no argument, so it cannot tell the caller whether the share succeeded.
  virtual void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                        SdkAction result);
  virtual void SetShareStyle(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId);
  virtual void ShareAppWithQuery(const std::string& title, const std::string& imageUrl,
                                 const std::string& imageUrlId, const std::string& query, SdkAction success);
  virtual void ShareAppWithTask(const std::string& title, const std::string& imageUrl,
                                const std::string& imageUrlId, const std::string& taskId, const std::string& ext,
                                SdkAction success);
  // The returned pointer can be empty, so test it before calling Show or Hide. The interface's own
  // destructor does not call Destroy, so do not count on dropping the last reference to remove the
  // button.
  virtual std::shared_ptr<IWeChatGameClubBtn> CreateWeChatGameClubButton(std::int32_t left, std::int32_t top,
                                                                         std::int32_t width, std::int32_t height,
                                                                         const std::string& imageUrl);
  // The request is a vector of pairs, which keeps its order and allows a type to appear twice. In
  // the success callback an absent optional differs from a present but empty vector, so check it
  // before reading.
  virtual void GetWeChatGameClubData(const GameClubDataTypeList& dataTypeList, GameClubDataSuccess success,
                                     SdkMessageAction fail);
  virtual void UploadShareTask(const std::string& taskId, const std::string& fromUid, const std::string& ext,
                               SdkAction success, SdkMessageAction fail);
  virtual void GetShareTaskDetail(const std::string& taskId, ShareTaskDetailSuccess success, SdkMessageAction fail);

  // Ranking.
  virtual void GetRankData(const RankData& rankData, RankDataSuccess success, SdkMessageAction fail);
  virtual void UploadUserRankData(const UpScore& upScore, SdkAction success, SdkMessageAction fail);

  // Remote configuration, HTTP, toast and cloud archive.
  virtual void RequestRemoteConfig(TextAction complete);
  // Default arguments come from the static type of the call, not from the override that runs.
  // Calls through BaseSdk use the {} and 0 given here, even if a subclass declares other defaults.
  virtual void HttpPost(const std::string& url, const std::string& data, XHttpClient::PostSuccess success,
                        XHttpClient::Fail fail, const engine::HttpHeaders& header = {}, std::int32_t timeOut = 0);
  // timeOut follows header, so setting it means passing a header as well, for example HttpGet(url,
  // ok, bad, {}, 10).
  virtual void HttpGet(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
                       const engine::HttpHeaders& header = {}, std::int32_t timeOut = 0);
  // bool and float convert into each other silently, so order matters: ShowToast(text, 2.0f, true)
  // compiles and yields blocksRaycasts true and a duration of 1.
  virtual std::int32_t ShowToast(const std::string& text, bool blocksRaycasts, float duration);
  virtual void CloudArchive_Initialize(SdkAction success, SdkMessageAction fail);
  virtual void CloudArchive_GetKeys(CloudArchiveGetKeysSuccess success, SdkMessageAction fail);
  virtual void CloudArchive_GetData(const std::string& key, CloudArchiveGetDataSuccess success,
                                    SdkMessageAction fail);
  // Neither this nor CloudArchive_UploadSync returns a value or takes a callback, so a caller gets
  // no word of the outcome from them.
  virtual void CloudArchive_SetData(const std::string& key, std::int64_t version, const std::string& content);
  virtual void CloudArchive_UploadSync();
  virtual bool IsSeaApp();
  virtual void GetNTP(NtpSuccess success, SdkMessageAction fail);
  virtual void GetIp(TextAction success, SdkMessageAction fail);

  // More games, sidebar and Android asset lists.
  virtual bool HasMoreGame();
  virtual void OpenMoreGame();
  virtual bool GetSpecialGameSwitch();
  virtual bool IsEnterFromSidebar();
  virtual bool IsSupportSidebar();
  virtual void NavigateToSidebar(SdkAction success, SdkMessageAction fail);
  virtual std::vector<std::string> GetAAAndroidBundleFiles();
  virtual std::vector<std::string> GetAndroidAssetsFiles(const std::string& dir);

  // Privacy, settings, asset delivery, snapshots, push, cross-promotion and versions.
  virtual void ShowPrivacy();
  virtual bool IsEURegion();
  // There is no fail callback, so a caller cannot rely on being told about a failure separately
  // from the data.
  virtual void GetGameJson(const std::string& matchVersion, TextAction onDataReceived);
  virtual bool IsSupportPrivacyBtn();
  virtual void OpenWifiSettings();
  virtual void OpenPhoneSettings();
  virtual void PhoneVibrate(std::int32_t type);
  virtual void GetFeatureWhitelist(WhitelistSuccess success, SdkAction fail);
  virtual void SetImRankData(const ImRankData& imRankData, SdkResultAction action);
  virtual void ShowImRankList(const ImRankListInfo& imRankListInfo, SdkResultAction action);
  virtual void RequestAssetDelivery(const std::string& packName, AssetDeliveryAction action);
  virtual std::string GetAssetPath(const std::string& packName);
  virtual void RemovePack(const std::string& packName);
  virtual void CancelPack(const std::string& packName);
  virtual DeviceInfo GetDeviceInfo();
  virtual engine::ScreenRect GetSafeArea();
  virtual void ShowRewardInters(const std::string& sceneName, SdkAction success, SdkAction fail);
  virtual bool HasRewardInters();
  virtual void StartSnapshot(SnapshotStartSuccess success, SdkMessageAction fail);
  virtual void LoadSnapshot(TextAction success, SdkMessageAction fail);
  virtual void SaveSnapshot(const std::string& data, SdkAction success, SdkMessageAction fail);
  virtual bool IsRequirePushPermission();
  virtual void OpenPush();
  virtual std::string GetPushRewardMessage(const std::string& key);
  virtual std::vector<CrossInfo> GetCrossList(const std::string& type, std::int32_t count);
  // Takes the same CrossInfo records that GetCrossList returns; the action tells whether the entry
  // was shown or clicked.
  virtual void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId);
  virtual std::string GetCrossRewardMessage(const std::string& key);
  virtual bool IsAvailableNewVersion();
  virtual void StartUpdateNewVersion();
  // The results arrive in a map, so they are sorted by key rather than in the order of tmplIds,
  // and a repeated id can have only one entry. Look results up by key, not by position.
  virtual void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, SubscribeSuccess success,
                                       SdkCodeMessageAction fail);

 protected:
  // Writes the line to the SDK's debug log.
  static void Log(std::string_view line);
  // Subclasses get the client through this because httpClient_ is private. It is not virtual, so a
  // channel that wants different HTTP behaviour overrides HttpPost and HttpGet instead.
  XHttpClient& HttpClient();

 private:
  engine::Ref<XHttpClientInstance> httpClient_;
};

}  // namespace game
