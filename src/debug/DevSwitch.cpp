/*
 * Holds one process-wide flag, off until Set turns it on; asking the environment only reports and
 * does not change the flag.
 */
#include "debug/DevSwitch.h"

#include <cstdlib>
#include <string_view>

namespace game {
namespace {

bool& Switch() {
  static bool on = false;
  return on;
}

}  // namespace

bool DevSwitch::On() { return Switch(); }
void DevSwitch::Set(bool on) { Switch() = on; }

bool DevSwitch::AskedByEnvironment() {
  const char* value = std::getenv(kEnvironmentVariable);
  // The null check comes first because a string_view must not be built from a null pointer.
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace game
