#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Reading text as code points. Malformed input (a stray continuation byte, a cut-off or
// over-long sequence, a surrogate, a value past U+10FFFF) never stops the text: each bad byte
// reads as one kReplacement, and nothing is read past the end.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = U'\uFFFD';

  // The code point starting at `at`, which moves past it. `at` must be below text.size().
  static char32_t Next(std::string_view text, std::size_t& at);

  template <typename Visit>
  static void ForEach(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) visit(Next(text, at));
  }
};

}  // namespace engine
