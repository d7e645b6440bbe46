#pragma once
#include <string>

#include "ads/TumblyLogType.h"
#include "engine/core/Event.h"

namespace game {

// The publisher's analytics. In this build nothing leaves the device: only first-time events are
// remembered (in CryptoPrefs under "sort:type:position[:extra]") so a repeat is logged as such.
class TumblyAnalyticsManager {
 public:
  // Every design event as its key, sent or not: where a test (or a later sink) sees them.
  static inline engine::Event<const std::string&> OnDesignEvent;

  static void DesignEvent(TumblyLogType logType, const std::string& sort, const std::string& type,
                          const std::string& position, bool onlyFirst = false, const std::string& extra = "");
  static std::string DesignEventKey(const std::string& sort, const std::string& type, const std::string& position,
                                    const std::string& extra);
};

}  // namespace game
