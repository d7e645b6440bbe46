/*
 * Loads a shared library and looks up one symbol in it, reporting failure as text.
 */
#include "engine/platform/BackendModule.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

void* BackendModule::OpenEntry(const char* path, const char* entryName, std::string_view what, std::string& error) {
  // RTLD_NOW makes unresolved symbols fail here, not at a later call; RTLD_LOCAL hides the
  // module's symbols from libraries loaded afterwards.
  void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    error = fmt::format("cannot load {} ({})", what, dlerror());
    return nullptr;
  }
  void* entry = dlsym(module, entryName);
  if (!entry) error = fmt::format("{} has no entry ({})", what, dlerror());
  return entry;
}

}  // namespace engine
