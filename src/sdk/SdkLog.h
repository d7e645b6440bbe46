#pragma once
#include <string_view>

namespace game {

// The SDK layer's debug log: one tagged console line per call, and nothing at all unless the
// SDK's debug mode is on (the facade's LOG_MODE switches it).
class SdkLog {
 public:
  static constexpr std::string_view kTag = "[Zelto]";

  static bool Enabled();
  static void SetEnabled(bool enabled);
  static void Write(std::string_view content);
};

}  // namespace game
