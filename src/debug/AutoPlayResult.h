#pragma once
#include <string>

namespace game {

// How an autoplayed run ended. cause is "goal", "fall" or "shrink"; "time" when the run was
// still going when the program's time ran out.
struct AutoPlayResult {
  int stage = 0;
  bool clear = false;
  std::string cause = "time";
  int gems = 0;
  int food = 0;
  int keys = 0;   // keys picked up
  int items = 0;  // magnets and rampage items picked up
  double itemSeconds = 0.0;  // how long an item was working, all pickups together
  float xTime = 1.0f;
  double seconds = 0.0;  // from the starting tap to the end of the run

  // One JSON line: {"stage": 1, "clear": true, "cause": "goal", ...}
  std::string ToJsonLine() const;
};

}  // namespace game
