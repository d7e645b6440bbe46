#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/base/BaseSdk.h"

namespace game {

// Channel implementation classes by full name ("Zelto.OstSdk"), so the binding table can name
// a class that only some builds contain. An implementation registers itself from its own .cpp:
//   static const bool registered = SdkClassRegistry::Register("Zelto.OstSdk", [] { ... });
class SdkClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<BaseSdk>()>;

  // Replaces an earlier factory of the same name. Returns true so it can initialise a static.
  static bool Register(std::string fullName, Factory factory);
  static void Unregister(std::string_view fullName);
  // The factory of the class, or an empty one when the build has no such class.
  static Factory Find(std::string_view fullName);
};

}  // namespace game
