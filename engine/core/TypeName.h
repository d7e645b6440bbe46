#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The readable, namespace-qualified name of a type ("game::GameManager"), as log lines name it.
std::string DemangledName(const std::type_info& type);

template <typename T>
const std::string& TypeNameOf() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}

}  // namespace engine
