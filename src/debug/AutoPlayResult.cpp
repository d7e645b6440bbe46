/*
 * Formats a run's outcome as one line of JSON, with both durations to two decimals and doubled
 * braces printing as single ones.
 */
#include "debug/AutoPlayResult.h"

#include <fmt/format.h>

namespace game {

std::string AutoPlayResult::ToJsonLine() const {
  return fmt::format(
      R"({{"stage": {}, "clear": {}, "cause": "{}", "gems": {}, "food": {}, "keys": {}, "items": {}, )"
      R"("itemSeconds": {:.2f}, "xTime": {}, "seconds": {:.2f}}})",
      stage, clear ? "true" : "false", cause, gems, food, keys, items, itemSeconds, xTime, seconds);
}

}  // namespace game
