#pragma once

namespace app {

// Ctrl-C, a closed terminal or a termination request ends a run as a quit would, so the profile is saved.
class StopSignal {
 public:
  static void Install();
  static bool Received();
};

}  // namespace app
