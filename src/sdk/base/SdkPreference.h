#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/DeviceType.h"
#include "sdk/base/NetworkType.h"
#include "sdk/base/SdkCallbacks.h"
#include "sdk/base/SubscribeMessageResult.h"
#include "sdk/config/ChannelName.h"
#include "sdk/records/CrossInfo.h"
#include "sdk/records/DeviceInfo.h"
#include "sdk/records/GameClubDataByType.h"
#include "sdk/records/RankResponseInfo.h"
#include "sdk/records/ShareTaskDetailInfo.h"
#include "sdk/records/UpScore.h"

namespace game {

// The simulated answer of each channel operation, for a developer running the game on a desktop
// without a channel. It is a settings asset (assets/Config/SdkPreference.json, one key per
// field; a key left out keeps its default). Nothing in the running game reads it: channel
// behaviour comes from the bound implementation alone.
struct SdkPreference {
  static constexpr std::string_view kAssetPath = "Config/SdkPreference.json";

  // Adverts.
  bool GetVideoFlag = true;
  bool GetBigNativeFlag = true;
  bool GetNativeFlag = true;
  bool GetIntersFlag = true;
  bool VideoWatchSuccess = true;
  bool GetTemplateAdFlag = true;
  bool GetPatchAdFlag = true;
  bool GetNativeIconFlag = true;
  bool GetBlockFlag = true;
  bool GetNavigateBoxBannerFlag = true;

  // Subscribe messages: template id -> the simulated answer.
  bool IsRequestSubscribeMessageSuc = true;
  std::map<std::string, SubscribeMessageResult> RequestSubscribeMessageSuccessParams;

  // Device. The member names repeat their types' names, so the types are written qualified.
  std::optional<DeviceInfo> deviceInfo;
  bool IsEURegion = true;
  bool IsSupportPrivacyBtn = true;
  game::ChannelName ChannelName = game::ChannelName::Unknown;
  bool HasGameCounsel = true;
  std::string CountryIso = "CN";
  game::DeviceType DeviceType = game::DeviceType::UnKnown;
  std::string SDKUserID = "zelto_sdk_test_user_id";
  std::string SdkUID = "zelto_sdk_test_uid";
  std::string SDKUserPicUrl;
  bool UseEngineReachability = true;
  game::NetworkType NetworkType = game::NetworkType::UnKnown;

  // Configuration.
  std::optional<std::string> RemoteConfig;
  std::string GameJson =
      "{\n"
      "    \"matchVersion\": \"1.0.0.0\",\n"
      "    \"gameChannelCodeNo\": \"12345\",\n"
      "    \"debugFlag\": true\n"
      "}";

  // More games and the special switch.
  bool HasMoreGame = true;
  bool UseTestArea = false;
  bool GetAreaReturn = true;
  bool GetSpecialGameSwitchResult = true;

  // Recording.
  bool CanRecord = true;
  bool ShareRecordResult = true;

  // Sidebar.
  bool IsSupportSidebar = true;
  bool IsEnterFromSidebar = true;
  bool NavigateToSidebarResult = true;

  // Shortcuts and customer service.
  bool IsSupportShortcut = true;
  bool CreateShortcutReturnSuccess = true;
  bool HasCustomerService = true;
  bool OpenCustomerServiceResult = true;

  // Sharing to ranks.
  bool CanShareVideoToRank = true;
  bool ShareVideoToRankResult = true;
  bool RequestVideoRankResult = true;
  bool WXShareResult = true;

  // Share tasks.
  bool UploadShareTaskResult = true;
  bool UploadShareTaskDelayReturn = true;
  bool GetShareTaskDetailResult = true;
  bool GetShareTaskDetailDelayReturn = true;
  std::vector<ShareTaskDetailInfo> GetShareTaskDetailReturnData = {{"测试uid01", "拓展参数..."},
                                                                   {"测试uid02", "拓展参数..."}};

  // Game club: (data type, value) pairs.
  bool GetWeChatGameClubDataResult = true;
  bool GetWeChatGameClubDataResultDelay = true;
  std::vector<GameClubDataByType> GetWeChatGameClubDataReturnData = {
      {1, 1711595137}, {3, 0}, {4, 100}, {5, 30}, {6, 10}, {7, 5}, {8, 20}, {9, 6}, {10, 600}};

  // Ranking.
  bool GetRankDataResult = true;
  bool GetRankDataResultDelay = true;
  std::vector<RankResponseInfo> GetRankDataReturnData = {{"1", "1000", "", ""}, {"2", "1001", "", ""}};
  bool GetUpLoadRankDataResult = true;
  bool GetUpLoadRankDataResultDelay = true;
  UpScore GetUpLoadRankDataReturnData = {"1", "Level", "1", 1000, "other"};

  // Cross-promotion.
  std::vector<CrossInfo> CrossInfos = {
      {"icon", "Other Game", "com.zeltogames.othergame", "", "Another game of ours", 100, false}};

  // Push.
  bool MPushReqItemFlag = true;
  bool MPushClickItemFlag = true;

  // Cloud archive: the local archive server's save interval in seconds, and the account of the
  // publisher's archive API.
  std::int32_t LocalHostCloudArchiveServerSaveTime = 30;
  std::string QuillApi_UserName;

  bool operator==(const SdkPreference&) const = default;

  // The record a desktop tool would share. Nothing fills it while the game runs, so this is
  // always null there.
  static const SdkPreference* Global();

  // The shipped asset, or the defaults when it is missing or unreadable (one error line naming
  // the file and the fault).
  static SdkPreference Load();
  // Throws std::invalid_argument naming the fault (a field, or the byte of a JSON syntax error).
  static SdkPreference FromJson(std::string_view text);
  std::string ToJson() const;

  // The archive account, made with QuillApiNewTestUser when none is set yet.
  const std::string& GetQuillApiUserName();
  // A fresh test account named after this device and the current UTC time.
  void QuillApiNewTestUser();
  // "test_dev_" + device id + "_" + the time formatted "yyyyMMddHHmmssss": the seconds appear
  // twice, as that format text spells them.
  static std::string TestUserName(std::string_view deviceId, std::chrono::system_clock::time_point utc);

  // These act on the desktop editor's archive server and message box; the game has neither, so
  // they do nothing and call no callback.
  void PingCloudArchiveServer();
  void ClearCloudArchiveServer();
  void ShowMessage(const std::string& content, SdkAction success, SdkAction fail);
};

}  // namespace game
