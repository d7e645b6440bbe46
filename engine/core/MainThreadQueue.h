#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work finished on other threads (file writes, downloads) hands its completion here; the frame
// loop runs it on the main thread once per frame.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> work);
  // Runs everything posted so far, in posting order; work posted while running waits a frame.
  static void Pump();
  static bool Empty();
};

}  // namespace engine
