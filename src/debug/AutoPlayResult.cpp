#include "debug/AutoPlayResult.h"

#include <fmt/format.h>

namespace game {

std::string AutoPlayResult::ToJsonLine() const {
  return fmt::format(R"({{"stage": {}, "clear": {}, "cause": "{}", "gems": {}, "food": {}, "xTime": {}, "seconds": {:.2f}}})",
                     stage, clear ? "true" : "false", cause, gems, food, xTime, seconds);
}

}  // namespace game
