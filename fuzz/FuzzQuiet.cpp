/*
 * Redirects the engine log from a function-local static's initialiser, so later calls cost almost
 * nothing.
 */
#include "FuzzQuiet.h"

#include "engine/core/Log.h"

namespace fuzz {

void QuietLog() {
  static const bool quiet = engine::Log::ToFile("/dev/null");
  (void)quiet;
}

}  // namespace fuzz
