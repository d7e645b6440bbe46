#pragma once
#include <functional>

namespace engine {

// Work that runs once when the application boots, before the first scene loads (the game's
// persistent managers build themselves here).
class RuntimeInitialize {
 public:
  // Returns true so it can initialise a static: `static const bool added = RuntimeInitialize::Add(...)`.
  static bool Add(std::function<void()> work);
  static void RunAll();
};

}  // namespace engine
