/*
 * Runs the UTF-8 decoder over a table of byte strings, sound and broken, and compares the code
 * points with those expected. The table fixes the recovery rule: each byte of a broken sequence
 * gives its own replacement character, rather than one for the whole sequence, and decoding goes
 * on with the next byte.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

constexpr char32_t kBad = Utf8::kReplacement;

// Decoded from a buffer exactly as long as the text, so a read past its end is a sanitizer error.
std::u32string Decode(std::string_view text) {
  // Unlike the string it comes from, the copy has no terminating zero, so nothing readable follows
  // a lead byte at the end.
  const std::vector<char> exact(text.begin(), text.end());
  std::u32string decoded;
  Utf8::ForEach(std::string_view(exact.data(), exact.size()), [&](char32_t c) { decoded.push_back(c); });
  return decoded;
}

TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachBadByteOnce) {
  const struct {
    const char* what;
    std::string text;
    std::u32string expected;
  } cases[] = {
      {"ASCII", "ab", U"ab"},
      {"two, three and four bytes", "\xC3\x97\xE2\x88\x92\xE3\x82\xAD\xF0\x9F\x98\x80", U"\u00D7\u2212\u30AD\U0001F600"},
      {"a stray continuation byte", "a\x80" "b", {U'a', kBad, U'b'}},
      {"a sequence cut off by the end", "a\xE3\x82", {U'a', kBad, kBad}},
      {"a lead byte at the very end", "\xF0", {kBad}},
      {"a sequence cut off by ASCII", "\xE3\x82" "a", {kBad, kBad, U'a'}},
      {"an over-long slash", "\xC0\xAF", {kBad, kBad}},
      {"an over-long three-byte form", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"a surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"bytes that never lead", "\xFE\xFF", {kBad, kBad}},
  };
  for (const auto& testCase : cases) EXPECT_EQ(Decode(testCase.text), testCase.expected) << testCase.what;
}

}  // namespace
