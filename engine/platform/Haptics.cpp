/*
 * Counts vibration requests in one process-wide atomic, so concurrent calls are all counted.
 */
#include "engine/platform/Haptics.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int>& Count() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace

void Haptics::Vibrate() { ++Count(); }
int Haptics::VibrationCount() { return Count(); }
void Haptics::ResetCount() { Count() = 0; }

}  // namespace engine
