#pragma once
#include <string_view>

namespace game {

// The publisher's log tool: its lines reach the log only once it has been started with logging on.
class TumblyLog {
 public:
  static void Start(bool enabled);
  static bool Enabled();
  static void Info(std::string_view text);
};

}  // namespace game
