/*
 * Describes one advert event as plain data with JSON support: which advert it concerns, its type
 * and what happened to it. The type and status constants give the values for adType and adStatus,
 * which are plain integers and are not checked here.
 */
#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The Ost channel SDK's advert event record.
struct AdParams {
  static constexpr std::int32_t AD_TYPE_UNKNOW = 0;
  static constexpr std::int32_t AD_TYPE_SPLASH = 1;
  static constexpr std::int32_t AD_TYPE_BANNER = 2;
  static constexpr std::int32_t AD_TYPE_INTERSTITIAL = 3;
  static constexpr std::int32_t AD_TYPE_VIDEO = 4;
  static constexpr std::int32_t AD_TYPE_NATIVEBIG = 5;
  static constexpr std::int32_t AD_TYPE_FLOAT_ICON = 6;
  static constexpr std::int32_t AD_TYPE_NATIVE_LUCENCY = 7;

  // The status codes have a gap at 503, so they cannot be walked as a range.
  static constexpr std::int32_t AD_LOAD_SUCCESS = 501;
  static constexpr std::int32_t AD_LOAD_FAILED = 502;
  static constexpr std::int32_t AD_SHOW_SUCCESS = 504;
  static constexpr std::int32_t AD_SHOW_FAILED = 505;
  static constexpr std::int32_t AD_CLICK = 506;
  static constexpr std::int32_t AD_CLOSE = 507;

  std::string platform;
  std::string adCode;
  std::string adSource;
  std::int32_t adType = AD_TYPE_UNKNOW;
  // Zero matches none of the status constants, so a fresh record reports no event.
  std::int32_t adStatus = 0;
  std::string error;

  bool operator==(const AdParams&) const = default;
};

// Names the members again for JSON, so a new member needs an entry here too.
SNACKROLL_RECORD_JSON(AdParams, platform, adCode, adSource, adType, adStatus, error)

}  // namespace game
