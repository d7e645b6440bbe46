/*
 * Written does nothing here, so calling it after a write has no effect.
 */
#include "engine/platform/StorageSync.h"

namespace engine {

void StorageSync::Written() {}

}  // namespace engine
