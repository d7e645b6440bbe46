#pragma once
#include <memory>
#include <string>

#include "engine/core/TypeName.h"

namespace engine {

class Component;

// What the engine knows of a component type without knowing the type: its name and how to make
// a fresh one (for prefabs and clones).
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*create)();
};

template <typename T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type{TypeNameOf<T>(),
                                  []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
  return type;
}

}  // namespace engine
