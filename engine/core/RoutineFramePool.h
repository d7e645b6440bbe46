#pragma once
#include <cstddef>

namespace engine {

// Storage for routine frames. A run starts routines all the time (a size change, a rail
// landing, an item); keeping finished frames for the next routine of about the same size means
// a warm frame loop starts them without touching the heap. Frames are recycled in size classes
// of kGranule bytes; larger frames go straight to the heap. Main thread only, like routines.
class RoutineFramePool {
 public:
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kLargestPooled = 4096;

  static void* Allocate(std::size_t size);
  // `size` is the one Allocate was given.
  static void Release(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
