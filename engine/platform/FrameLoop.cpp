/*
 * Runs at least one frame, then returns finish's status.
 */
#include "engine/platform/FrameLoop.h"

namespace engine {

int FrameLoop::Run(Frame frame, Finish finish) {
  while (frame()) {
  }
  return finish();
}

}  // namespace engine
