#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/EnumTraits.h"

namespace game {

// Name and number look-ups over an enumeration listed with GAME_ENUM_TRAITS.
class EnumUtility {
 public:
  // Lowest number first.
  template <typename T, typename Action>
  static void ExcuteActionInAllValue(Action&& action) {
    for (const auto& entry : EnumTraits<T>::Entries) action(entry.value);
  }

  // Exact, case-sensitive.
  template <typename T>
  static bool ContainsKey(std::string_view tagetKey) {
    for (const auto& entry : EnumTraits<T>::Entries) {
      if (entry.name == tagetKey) return true;
    }
    return false;
  }

  // Throws std::invalid_argument for a name T does not define.
  template <typename T>
  static T KeyToType(std::string_view targetKey) {
    for (const auto& entry : EnumTraits<T>::Entries) {
      if (entry.name == targetKey) return entry.value;
    }
    throw std::invalid_argument("Requested value '" + std::string(targetKey) + "' was not found.");
  }

  // The value's name; a number T does not name comes back as its decimal text.
  template <typename T>
  static std::string TypeToKey(T value) {
    for (const auto& entry : EnumTraits<T>::Entries) {
      if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  }

  // Any number, named or not.
  template <typename T>
  static T NoToType(int targetNo) {
    return static_cast<T>(targetNo);
  }

  template <typename T>
  static int GetTypeNum() {
    return static_cast<int>(EnumTraits<T>::Entries.size());
  }
};

}  // namespace game
