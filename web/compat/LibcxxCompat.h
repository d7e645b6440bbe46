/*
 * Adds bit_cast, floating-point from_chars and a few ranges algorithms to namespace std, as thin
 * layers over a compiler builtin, strtod or strtof, and the iterator-based algorithms. Both
 * from_chars overloads go through one parser, which first rules out forms that the C functions
 * accept and from_chars must not.
 */
#pragma once
// The few C++20 library pieces the game uses that emscripten's libc++ 13 lacks, included before
// every source of the browser build. Each is the standard's behaviour for the forms used here.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace __web_compat {

// The general format of from_chars: no leading blanks or plus sign, no hexadecimal prefix.
template <class Number, class Convert>
from_chars_result FloatFromChars(const char* first, const char* last, Number& value, Convert convert) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || *digits == '+' || isspace(static_cast<unsigned char>(*digits))) return {first, errc::invalid_argument};
  // strtod and strtof read up to a terminator, which the caller's range need not have, so they get
  // a copy.
  string text(first, last);
  // x is the index just after the first digit. For "-0x10" it is 2, where the 'x' stands, so the
  // copy is cut to "-0" and parsing stops there.
  const size_t x = static_cast<size_t>(digits - first) + 1;
  if (text.size() > x && text[x - 1] == '0' && (text[x] == 'x' || text[x] == 'X')) text.resize(x);
  char* end = nullptr;
  errno = 0;
  const Number parsed = convert(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // Out of range still reports where the number ended, but leaves value untouched.
  if (errno == ERANGE) return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc{}};
}

}  // namespace __web_compat

inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return __web_compat::FloatFromChars(first, last, value, [](const char* text, char** end) { return strtod(text, end); });
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return __web_compat::FloatFromChars(first, last, value, [](const char* text, char** end) { return strtof(text, end); });
}

namespace ranges {

template <class Range, class Value, class Projection = identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
  // The result is an iterator into range, so the range has to outlive it.
  return std::find_if(std::begin(range), std::end(range),
                      [&](auto&& item) { return std::invoke(projection, item) == value; });
}

template <class Range, class Function>
void for_each(Range&& range, Function function) {
  // std::ref makes the algorithm call this one function object, so state it gathers isn't split
  // among copies.
  std::for_each(std::begin(range), std::end(range), std::ref(function));
}

template <class Range, class Out, class Function>
void transform(Range&& range, Out out, Function function) {
  std::transform(std::begin(range), std::end(range), out, std::ref(function));
}

template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), std::ref(predicate));
}

}  // namespace ranges
}  // namespace std
