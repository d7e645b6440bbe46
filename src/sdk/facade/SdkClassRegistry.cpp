/*
 * Keeps the class factories in one map keyed by full name and registers the test SDK in it during
 * static initialisation.
 */
#include "sdk/facade/SdkClassRegistry.h"

#include <map>
#include <utility>

#include "sdk/base/ZeltoTestSdk.h"

namespace game {
namespace {

// The function-local static is built on first use, so a registration from another file's static
// initialiser finds the map ready, whatever the initialisation order.
std::map<std::string, SdkClassRegistry::Factory, std::less<>>& Factories() {
  static std::map<std::string, SdkClassRegistry::Factory, std::less<>> factories;
  return factories;
}

[[maybe_unused]] const bool registeredTestSdk =
    SdkClassRegistry::Register("Zelto.ZeltoTestSdk", [] { return std::make_unique<ZeltoTestSdk>(); });

}  // namespace

bool SdkClassRegistry::Register(std::string fullName, Factory factory) {
  Factories()[std::move(fullName)] = std::move(factory);
  return true;
}

void SdkClassRegistry::Unregister(std::string_view fullName) {
  const auto found = Factories().find(fullName);
  if (found != Factories().end()) Factories().erase(found);
}

SdkClassRegistry::Factory SdkClassRegistry::Find(std::string_view fullName) {
  const auto found = Factories().find(fullName);
  return found == Factories().end() ? Factory{} : found->second;
}

}  // namespace game
