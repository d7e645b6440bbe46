#pragma once

namespace game {

// The developer switch. Only with it on do the screens get their developer tools (the debug
// buttons and the stage-select grid); a player's game has none of them in its scene.
class DevSwitch {
 public:
  static constexpr const char* kEnvironmentVariable = "SNACKROLL_DEV";

  static bool On();
  static void Set(bool on);
  // SNACKROLL_DEV=1 asks for the tools; unset or any other value leaves them out.
  static bool AskedByEnvironment();
};

}  // namespace game
