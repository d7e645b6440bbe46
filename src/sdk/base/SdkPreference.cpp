/*
 * Reads and writes the record of simulated answers as JSON and makes the test account name. Both
 * directions walk one shared list of fields, so a key cannot differ between reading and writing.
 * Load passes the asset text to FromJson, which overwrites the fields of a default-built record,
 * and turns the exception for bad text into an error log line and plain defaults. The account name
 * is made on first request and then kept in the record itself.
 */
#include "sdk/base/SdkPreference.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AssetText.h"
#include "engine/platform/Device.h"
#include "sdk/records/RecordJson.h"

namespace game {
namespace {

// Every field once, under its own name as the asset's key. Self is const for writing.
template <typename Self, typename Visit>
void ForEachField(Self& p, Visit visit) {
  // A field added to the struct needs a line here too; without one it is neither read nor written,
  // and nothing reports it. The texts are the asset's format, so changing one makes an existing
  // asset lose its setting for that field.
  visit("GetVideoFlag", p.GetVideoFlag);
  visit("GetBigNativeFlag", p.GetBigNativeFlag);
  visit("GetNativeFlag", p.GetNativeFlag);
  visit("GetIntersFlag", p.GetIntersFlag);
  visit("VideoWatchSuccess", p.VideoWatchSuccess);
  visit("GetTemplateAdFlag", p.GetTemplateAdFlag);
  visit("GetPatchAdFlag", p.GetPatchAdFlag);
  visit("GetNativeIconFlag", p.GetNativeIconFlag);
  visit("GetBlockFlag", p.GetBlockFlag);
  visit("GetNavigateBoxBannerFlag", p.GetNavigateBoxBannerFlag);
  visit("IsRequestSubscribeMessageSuc", p.IsRequestSubscribeMessageSuc);
  visit("RequestSubscribeMessageSuccessParams", p.RequestSubscribeMessageSuccessParams);
  visit("deviceInfo", p.deviceInfo);
  visit("IsEURegion", p.IsEURegion);
  visit("IsSupportPrivacyBtn", p.IsSupportPrivacyBtn);
  visit("ChannelName", p.ChannelName);
  visit("HasGameCounsel", p.HasGameCounsel);
  visit("CountryIso", p.CountryIso);
  visit("DeviceType", p.DeviceType);
  visit("SDKUserID", p.SDKUserID);
  visit("SdkUID", p.SdkUID);
  visit("SDKUserPicUrl", p.SDKUserPicUrl);
  visit("UseEngineReachability", p.UseEngineReachability);
  visit("NetworkType", p.NetworkType);
  visit("RemoteConfig", p.RemoteConfig);
  visit("GameJson", p.GameJson);
  visit("HasMoreGame", p.HasMoreGame);
  visit("UseTestArea", p.UseTestArea);
  visit("GetAreaReturn", p.GetAreaReturn);
  visit("GetSpecialGameSwitchResult", p.GetSpecialGameSwitchResult);
  visit("CanRecord", p.CanRecord);
  visit("ShareRecordResult", p.ShareRecordResult);
  visit("IsSupportSidebar", p.IsSupportSidebar);
  visit("IsEnterFromSidebar", p.IsEnterFromSidebar);
  visit("NavigateToSidebarResult", p.NavigateToSidebarResult);
  visit("IsSupportShortcut", p.IsSupportShortcut);
  visit("CreateShortcutReturnSuccess", p.CreateShortcutReturnSuccess);
  visit("HasCustomerService", p.HasCustomerService);
  visit("OpenCustomerServiceResult", p.OpenCustomerServiceResult);
  visit("CanShareVideoToRank", p.CanShareVideoToRank);
  visit("ShareVideoToRankResult", p.ShareVideoToRankResult);
  visit("RequestVideoRankResult", p.RequestVideoRankResult);
  visit("WXShareResult", p.WXShareResult);
  visit("UploadShareTaskResult", p.UploadShareTaskResult);
  visit("UploadShareTaskDelayReturn", p.UploadShareTaskDelayReturn);
  visit("GetShareTaskDetailResult", p.GetShareTaskDetailResult);
  visit("GetShareTaskDetailDelayReturn", p.GetShareTaskDetailDelayReturn);
  visit("GetShareTaskDetailReturnData", p.GetShareTaskDetailReturnData);
  visit("GetWeChatGameClubDataResult", p.GetWeChatGameClubDataResult);
  visit("GetWeChatGameClubDataResultDelay", p.GetWeChatGameClubDataResultDelay);
  visit("GetWeChatGameClubDataReturnData", p.GetWeChatGameClubDataReturnData);
  visit("GetRankDataResult", p.GetRankDataResult);
  visit("GetRankDataResultDelay", p.GetRankDataResultDelay);
  visit("GetRankDataReturnData", p.GetRankDataReturnData);
  visit("GetUpLoadRankDataResult", p.GetUpLoadRankDataResult);
  visit("GetUpLoadRankDataResultDelay", p.GetUpLoadRankDataResultDelay);
  visit("GetUpLoadRankDataReturnData", p.GetUpLoadRankDataReturnData);
  visit("CrossInfos", p.CrossInfos);
  visit("MPushReqItemFlag", p.MPushReqItemFlag);
  visit("MPushClickItemFlag", p.MPushClickItemFlag);
  visit("LocalHostCloudArchiveServerSaveTime", p.LocalHostCloudArchiveServerSaveTime);
  visit("QuillApi_UserName", p.QuillApi_UserName);
}

}  // namespace

// A caller has to test the result before following it.
const SdkPreference* SdkPreference::Global() { return nullptr; }

// A caller can tell a failed load from a valid asset only by the log, since both failures return a
// default-built record. Exceptions other than std::invalid_argument pass through to the caller.
SdkPreference SdkPreference::Load() {
  const auto text = engine::AssetText::Read(kAssetPath);
  if (!text) {
    engine::Log::Error("[SdkPreference] {} is missing; the defaults apply", kAssetPath);
    return {};
  }
  try {
    return FromJson(*text);
  } catch (const std::invalid_argument& error) {
    engine::Log::Error("[SdkPreference] {} cannot be read ({}); the defaults apply", kAssetPath, error.what());
    return {};
  }
}

SdkPreference SdkPreference::FromJson(std::string_view text) {
  nlohmann::json json;
  try {
    // The parser's own exception type is translated here, so Load needs only one handler for a
    // syntax error and a bad field.
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::invalid_argument("invalid JSON at byte " + std::to_string(error.byte));
  }
  SdkPreference preference;
  // The generic lambda is compiled once for each field type, which lets Read treat flags, texts,
  // enums and lists differently. If a field throws, the partly filled local record is dropped and
  // the caller never sees it.
  ForEachField(preference, [&](const char* key, auto& field) { record_json::Read(json, key, field); });
  return preference;
}

std::string SdkPreference::ToJson() const {
  // Starts as an empty object instead of JSON null, so Write has an object to add to from the
  // first field on.
  nlohmann::json json = nlohmann::json::object();
  ForEachField(*this, [&](const char* key, const auto& field) { record_json::Write(json, key, field); });
  // Indents by two spaces. The library keeps object keys sorted, so the output is in alphabetical
  // order and not in the order of the field list. A text that is not valid UTF-8 makes dump throw.
  return json.dump(2);
}

// The returned reference points into this record: it lasts as long as the record does and shows a
// new name if QuillApiNewTestUser runs later.
const std::string& SdkPreference::GetQuillApiUserName() {
  if (QuillApi_UserName.empty()) QuillApiNewTestUser();
  return QuillApi_UserName;
}

// Replaces a name that is already set. The change stays in memory; keeping it takes a ToJson call
// and a write by the caller.
void SdkPreference::QuillApiNewTestUser() {
  QuillApi_UserName = TestUserName(engine::Device::UniqueIdentifier(), std::chrono::system_clock::now());
}

// Depends on its arguments alone. One second is the finest step, so two calls for one device
// within the same second give equal names.
std::string SdkPreference::TestUserName(std::string_view deviceId, std::chrono::system_clock::time_point utc) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm parts{};
  // Fills the local buffer, where plain gmtime would return storage shared by the whole process.
  gmtime_r(&seconds, &parts);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions. At 7 hours, 8 minutes and
  // 9 seconds the name ends in 07080909.
  return fmt::format("test_dev_{}_{:04}{:02}{:02}{:02}{:02}{:02}{:02}", deviceId, parts.tm_year + 1900,
                     parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, parts.tm_sec);
}

void SdkPreference::PingCloudArchiveServer() {}

void SdkPreference::ClearCloudArchiveServer() {}

void SdkPreference::ShowMessage(const std::string&, SdkAction, SdkAction) {}

}  // namespace game
