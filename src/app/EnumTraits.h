/*
 * Turns a written list of enumerators into a compile-time array of value and name pairs. The
 * listing macro picks a helper macro by the number of names, the helper peels off one name at a
 * time into an entry, and the sorted result is stored in a specialisation of EnumTraits. An
 * enumeration that was never listed has no such specialisation, so using its entries fails to
 * compile.
 */
#pragma once
#include <algorithm>
#include <array>
#include <string_view>

namespace game {

template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// C++ cannot list an enumeration's values, so each enumeration that needs it lists them once with
// GAME_ENUM_TRAITS(Type, A, B, C) right after its definition, inside namespace game. Entries are
// kept sorted by number, lowest first.
template <typename E>
struct EnumTraits;

// Sorts its own copy, so the names may be listed in any order. Names that share a number can end
// up either way round, because std::sort is not stable.
template <typename E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> SortedByNumber(std::array<EnumEntry<E>, N> entries) {
  std::sort(entries.begin(), entries.end(), [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.value < b.value; });
  return entries;
}

}  // namespace game

// Uses the name twice, as the enumerator and, through #, as its text: Ios of ChannelType becomes
// ChannelType::Ios with "Ios".
#define GAME_ENUM_ENTRY(T, name) ::game::EnumEntry<T>{T::name, #name}
#define GAME_ENUM_E1(T, a) GAME_ENUM_ENTRY(T, a)
// A macro cannot expand itself, so each count has its own step, which emits one entry and hands
// the rest to the next lower one, down to E1.
#define GAME_ENUM_E2(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E1(T, __VA_ARGS__)
#define GAME_ENUM_E3(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E2(T, __VA_ARGS__)
#define GAME_ENUM_E4(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E3(T, __VA_ARGS__)
#define GAME_ENUM_E5(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E4(T, __VA_ARGS__)
#define GAME_ENUM_E6(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E5(T, __VA_ARGS__)
#define GAME_ENUM_E7(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E6(T, __VA_ARGS__)
#define GAME_ENUM_E8(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E7(T, __VA_ARGS__)
#define GAME_ENUM_E9(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E8(T, __VA_ARGS__)
#define GAME_ENUM_E10(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E9(T, __VA_ARGS__)
#define GAME_ENUM_E11(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E10(T, __VA_ARGS__)
#define GAME_ENUM_E12(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E11(T, __VA_ARGS__)
#define GAME_ENUM_E13(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E12(T, __VA_ARGS__)
#define GAME_ENUM_E14(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E13(T, __VA_ARGS__)
#define GAME_ENUM_E15(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E14(T, __VA_ARGS__)
#define GAME_ENUM_E16(T, a, ...) GAME_ENUM_ENTRY(T, a), GAME_ENUM_E15(T, __VA_ARGS__)
// Gives back its 17th argument. Three names push the helper list three places along: they fill _1
// to _3, E16 to E4 fill _4 to _16, and NAME is E3.
#define GAME_ENUM_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, NAME, ...) NAME
#define GAME_ENUM_ENTRIES(T, ...)                                                                                   \
  GAME_ENUM_PICK(__VA_ARGS__, GAME_ENUM_E16, GAME_ENUM_E15, GAME_ENUM_E14, GAME_ENUM_E13, GAME_ENUM_E12,            \
                 GAME_ENUM_E11, GAME_ENUM_E10, GAME_ENUM_E9, GAME_ENUM_E8, GAME_ENUM_E7, GAME_ENUM_E6, GAME_ENUM_E5, \
                 GAME_ENUM_E4, GAME_ENUM_E3, GAME_ENUM_E2, GAME_ENUM_E1)                                            \
  (T, __VA_ARGS__)

// Lists up to 16 values of enumeration T by name.
#define GAME_ENUM_TRAITS(T, ...)                                                                   \
  template <>                                                                                      \
  struct EnumTraits<T> {                                                                           \
    static constexpr auto Entries = ::game::SortedByNumber(std::array{GAME_ENUM_ENTRIES(T, __VA_ARGS__)}); \
  }
