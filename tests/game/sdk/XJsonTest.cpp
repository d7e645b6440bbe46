/*
 * Fixes the rules for turning loose JSON values into numbers, bools and text, and for reading and
 * writing whole objects. Extension throws std::invalid_argument for a value it refuses, while
 * XJsonObject throws XJsonError for text that is not a JSON object.
 */
#include "sdk/http/XJson.h"

#include <gtest/gtest.h>

#include "sdk/http/Extension.h"
#include "sdk/http/XJsonObject.h"

namespace {

using game::Extension;
using nlohmann::json;

TEST(ExtensionTest, NumbersComeFromTheValueOrItsText) {
  EXPECT_EQ(Extension::ToXInt(42), 42);
  EXPECT_EQ(Extension::ToXInt("42"), 42);
  // Surrounding white space and a leading plus sign are accepted.
  EXPECT_EQ(Extension::ToXInt(" +42\n"), 42);
  EXPECT_EQ(Extension::ToXLong("9000000000"), 9'000'000'000);
  EXPECT_EQ(Extension::ToXLong(json(std::uint64_t{7})), 7);
  EXPECT_FLOAT_EQ(Extension::ToXFloat(3), 3.0f);
  EXPECT_FLOAT_EQ(Extension::ToXFloat(2.5), 2.5f);
  EXPECT_DOUBLE_EQ(Extension::ToXDouble("0.125"), 0.125);
}

TEST(ExtensionTest, UnreadableOrOutOfRangeValuesAreErrors) {
  // Nothing is rounded, cut or wrapped: 4.5 is refused as text and as a number, "42abc" for its
  // tail, and 2 to the power 40 because an int ends at 2147483647.
  const json cases[] = {
      "4.5",         "forty",         "", "42abc", json(4.5), json(true), json(nullptr), json(std::int64_t{1} << 40),
      "99999999999", json::array({1})};
  for (const json& value : cases) EXPECT_THROW(Extension::ToXInt(value), std::invalid_argument) << value.dump();
  // This is 9223372036854775808, one more than the largest signed 64-bit value, so a plain cast
  // would turn it negative.
  EXPECT_THROW(Extension::ToXLong(json(std::uint64_t{1} << 63)), std::invalid_argument);
  // Beyond the range of a double, and refused instead of becoming infinity.
  EXPECT_THROW(Extension::ToXDouble("1e999"), std::invalid_argument);
}

TEST(ExtensionTest, BoolMustAlreadyBeABool) {
  EXPECT_TRUE(Extension::ToXBool(true));
  EXPECT_THROW(Extension::ToXBool("true"), std::invalid_argument);
  EXPECT_THROW(Extension::ToXBool(1), std::invalid_argument);
  EXPECT_EQ(Extension::ToXJson(json{{"a", 1}}), "{\"a\":1}");
}

TEST(XJsonTest, ObjectReadsAnyValuesAndWritesThemBack) {
  const auto object = game::XJsonObject::FromJson(R"({"speed": 1.5, "name": "bear", "tags": [1, 2], "on": true})");
  EXPECT_EQ(object.Count(), 4u);
  EXPECT_EQ(Extension::ToXFloat(*object.Find("speed")), 1.5f);
  EXPECT_EQ(json::parse(object.ToJson()), json::parse(R"({"speed": 1.5, "name": "bear", "tags": [1, 2], "on": true})"));

  // Two are valid JSON but not objects, one is cut short and one is empty.
  for (const char* bad : {"[1]", "\"text\"", "{\"a\": ", ""}) {
    EXPECT_THROW(game::XJsonObject::FromJson(bad), game::XJsonError) << bad;
  }
}

TEST(XJsonTest, WritingBrokenUtf8NeverThrows) {
  // The byte FF cannot occur in UTF-8. It is written as the replacement character, EF BF BD, where
  // nlohmann's default dump would throw.
  EXPECT_EQ(game::XJson::ToJson(std::string("ok\xff")), "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
