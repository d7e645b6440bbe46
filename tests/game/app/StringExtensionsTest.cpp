/*
 * Checks the string helpers, plus the dictionary lookup with a default, mostly at their edges:
 * empty text, empty separators, null pointers and zero or negative lengths.
 */
#include "app/StringExtensions.h"

#include <gtest/gtest.h>

#include <map>

#include "app/StringBuilderExtension.h"
#include "app/StringUtility.h"
#include "profile/DictionaryExtensions.h"

namespace game {
namespace {

using Pieces = std::vector<std::string>;

// Each separator found adds one piece, so the four commas in ",a,,b," give five pieces, some of
// them empty. Empty text still gives one empty piece, and an empty separator leaves the text
// whole.
TEST(StringExtensionsTest, SplitKeepsEmptyPieces) {
  const struct {
    const char* text;
    const char* separator;
    Pieces pieces;
  } cases[] = {
      {"a,b,c", ",", {"a", "b", "c"}},
      {",a,,b,", ",", {"", "a", "", "b", ""}},
      {"", ",", {""}},
      {"a::b", "::", {"a", "b"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtensions::Split(c.text, c.separator), c.pieces) << c.text;
}

TEST(StringExtensionsTest, CountsPrefixesAndNullOrEmpty) {
  // Matches do not overlap: "aa" is found twice in "aaaa", "b" once and the empty string not at
  // all, which makes 3.
  EXPECT_EQ(StringExtensions::CountOf("aaaa ab", {"aa", "b", ""}), 3);
  EXPECT_TRUE(StringExtensions::ContainsFormatInFront("stage_1", "stage_"));
  // The prefix is longer than the text, which must give false rather than read past the end.
  EXPECT_FALSE(StringExtensions::ContainsFormatInFront("st", "stage_"));
  EXPECT_TRUE(StringExtensions::AnyEqual("b", {"a", "b"}));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty("x"));
  EXPECT_EQ(StringExtensions::Bold(StringExtensions::Red("5")), "<b><color=red>5</color></b>");
  EXPECT_EQ(StringExtensions::Small("x"), "<size=9>x</size>");
}

TEST(StringExtensionsTest, AppendJoinPutsSeparatorsOnlyBetweenItems) {
  std::string text = ">";
  StringBuilderExtension::AppendJoin(text, ",", std::vector<std::string>{"a", "b", "c"});
  EXPECT_EQ(text, ">a,b,c");
  // An empty list adds neither items nor a separator.
  StringBuilderExtension::AppendJoin(text, ",", std::vector<int>{});
  EXPECT_EQ(text, ">a,b,c");
  // No separator goes between the text already present and the first new item, hence "c1" and not
  // "c; 1".
  StringBuilderExtension::AppendJoin(text, "; ", std::vector<int>{1, 2});
  EXPECT_EQ(text, ">a,b,c1; 2");
}

// A null map pointer is treated like a missing key, and both return the caller's default.
TEST(StringExtensionsTest, GetValueOrDefaultCoversNullAndMissing) {
  const std::map<std::string, int> scores = {{"1", 7}};
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(&scores, "1", 0), 7);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(&scores, "2", -1), -1);
  EXPECT_EQ(DictionaryExtensions::GetValueOrDefault(static_cast<const std::map<std::string, int>*>(nullptr), "1", 3), 3);
}

TEST(StringExtensionsTest, RandomStringsAreLowerCaseLetters) {
  EXPECT_EQ(StringUtility::GenerateRandomString(0), "");
  const std::string text = StringUtility::GenerateRandomString(64);
  EXPECT_EQ(text.size(), 64u);
  EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  // A length of 0 is valid and gives empty text, but a negative one is refused with an exception.
  EXPECT_THROW(StringUtility::GenerateRandomString(-1), std::invalid_argument);
}

}  // namespace
}  // namespace game
