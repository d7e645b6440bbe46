#pragma once
#include <string>
#include <string_view>

namespace engine {

// A backend built as a module of its own and opened when first needed, so a start that never
// needs it never maps its libraries. Never unloaded: the backends keep process-wide state.
class BackendModule {
 public:
  // The address of `entryName` in the module at `path`, or null with `error` saying why, naming
  // the module as `what` ("the web module").
  static void* OpenEntry(const char* path, const char* entryName, std::string_view what, std::string& error);
};

}  // namespace engine
