#pragma once
#include <cstdint>
#include <type_traits>

namespace game {

class EnumExtensions {
 public:
  // True when every bit of flag is set in self, both widened to signed 64 bits.
  template <typename E>
    requires std::is_enum_v<E>
  static bool HasFlag(E self, E flag) {
    const auto selfBits = static_cast<std::int64_t>(self);
    const auto flagBits = static_cast<std::int64_t>(flag);
    return (flagBits & ~selfBits) == 0;
  }

  // A flag of another enumeration type is a mistake C++ can catch before the game runs, so the
  // mismatched case is a compile error instead of a thrown argument error.
  template <typename E, typename F>
    requires(std::is_enum_v<E> && std::is_enum_v<F> && !std::is_same_v<E, F>)
  static bool HasFlag(E, F) {
    static_assert(std::is_same_v<E, F>, "flag の型が、現在のインスタンスの型と異なっています。");
    return false;
  }
};

}  // namespace game
