#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentType.h"

namespace engine {

// Component types by the name prefab files use for them.
class ComponentRegistry {
 public:
  // Returns true so it can initialise a static (see REGISTER_COMPONENT).
  static bool Register(std::string name, const ComponentType& type);
  static const ComponentType* Find(std::string_view name);
  // The name a type is registered under, or its full type name when it is not registered.
  static const std::string& NameOf(const ComponentType& type);
  static std::vector<std::string> Names();
};

}  // namespace engine

// In the component's .cpp, inside its namespace: REGISTER_COMPONENT(Rigidbody);
// The program must link the library holding it whole, or the linker drops the registration.
#define REGISTER_COMPONENT(Type)                        \
  [[maybe_unused]] static const bool registered##Type = \
      ::engine::ComponentRegistry::Register(#Type, ::engine::ComponentTypeOf<Type>())
