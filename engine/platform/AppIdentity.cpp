/*
 * Holds one process-wide identity; Use assigns into the same object, so references from Current
 * see the change.
 */
#include "engine/platform/AppIdentity.h"

#include <utility>

namespace engine {
namespace {

AppIdentity& Stored() {
  static AppIdentity identity;
  return identity;
}

}  // namespace

void AppIdentity::Use(AppIdentity identity) { Stored() = std::move(identity); }

const AppIdentity& AppIdentity::Current() { return Stored(); }

}  // namespace engine
