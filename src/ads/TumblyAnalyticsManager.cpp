/*
 * Builds a colon-separated key for a design event, raises it to listeners and, for first-only
 * events, records it in CryptoPrefs.
 */
#include "ads/TumblyAnalyticsManager.h"

#include <fmt/format.h>

#include "ads/CryptoPrefs.h"
#include "engine/core/Log.h"

namespace game {

std::string TumblyAnalyticsManager::DesignEventKey(const std::string& sort, const std::string& type,
                                                   const std::string& position, const std::string& extra) {
  // Leaves no trailing colon: "Basic", "pre_start", "pre_start" gives "Basic:pre_start:pre_start".
  if (extra.empty()) return fmt::format("{0}:{1}:{2}", sort, type, position);
  return fmt::format("{0}:{1}:{2}:{3}", sort, type, position, extra);
}

void TumblyAnalyticsManager::DesignEvent(TumblyLogType /*logType*/, const std::string& sort, const std::string& type,
                                         const std::string& position, bool onlyFirst, const std::string& extra) {
  const std::string key = DesignEventKey(sort, type, position, extra);
  OnDesignEvent.Raise(key);
  if (!onlyFirst) return;
  // Tested after the Raise, so listeners receive repeats as well.
  if (CryptoPrefs::HasKey(key)) {
    engine::Log::Info("{}  not first ", key);
    return;
  }
  CryptoPrefs::SetInt(key, 1);
}

}  // namespace game
