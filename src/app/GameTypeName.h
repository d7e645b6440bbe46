#pragma once
#include <string>

#include "engine/core/TypeName.h"

namespace game {

// A game type's name as the log lines give it: without the C++ namespace ("GameManager").
template <typename T>
const std::string& GameTypeName() {
  static const std::string name = [] {
    const std::string& full = engine::TypeNameOf<T>();
    const auto separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
  }();
  return name;
}

}  // namespace game
