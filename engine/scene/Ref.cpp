/*
 * Logs first, then aborts, so Ref::Checked never returns a null to dereference.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void ReportDeadReference() {
  Log::Error("Ref: the object was destroyed or never set, but it is still being accessed");
  std::abort();
}

}  // namespace engine
