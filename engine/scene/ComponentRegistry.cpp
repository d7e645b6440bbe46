/*
 * One sorted table of names and component types; a lookup by type address walks it entry by entry.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on first use, so registrations from static initialisers work in whatever order they run;
// std::less<> allows lookup by string_view without making a string.
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

bool ComponentRegistry::Register(std::string name, const ComponentType& type) {
  // The first type under a name stays: a second, different one is only logged, and repeating the
  // same one is silent.
  const auto [at, added] = Types().emplace(name, &type);
  if (!added && at->second != &type) {
    Log::Error("ComponentRegistry: two component types are registered as \"{}\"", name);
  }
  return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto at = Types().find(name);
  return at == Types().end() ? nullptr : at->second;
}

const std::string& ComponentRegistry::NameOf(const ComponentType& type) {
  for (const auto& [name, registered] : Types()) {
    if (registered == &type) return name;
  }
  return type.name;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}

}  // namespace engine
