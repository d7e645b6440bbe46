/*
 * Checks the enum helpers on a small local enum and on a real flag type: walking values,
 * converting names and numbers, and testing bit flags.
 */
#include "app/EnumUtility.h"

#include <gtest/gtest.h>

#include "ads/TumblyLogType.h"
#include "app/EnumExtensions.h"

namespace game {

// Listed out of order on purpose: walks still go lowest number first.
enum class Fruit { Pear = 3, Apple = 1, Fig = 2 };
GAME_ENUM_TRAITS(Fruit, Pear, Apple, Fig);

namespace {

TEST(EnumUtilityTest, WalksValuesByNumberAndLooksUpNames) {
  std::vector<Fruit> walked;
  EnumUtility::ExcuteActionInAllValue<Fruit>([&](Fruit fruit) { walked.push_back(fruit); });
  EXPECT_EQ(walked, (std::vector<Fruit>{Fruit::Apple, Fruit::Fig, Fruit::Pear}));
  EXPECT_EQ(EnumUtility::GetTypeNum<Fruit>(), 3);
  EXPECT_TRUE(EnumUtility::ContainsKey<Fruit>("Fig"));
  EXPECT_FALSE(EnumUtility::ContainsKey<Fruit>("fig"));
  EXPECT_EQ(EnumUtility::KeyToType<TumblyLogType>("Firebase"), TumblyLogType::Firebase);
  EXPECT_THROW(EnumUtility::KeyToType<Fruit>("Kiwi"), std::invalid_argument);
  // No Fruit has the number 42, yet it passes through unchanged, whereas an unknown name throws.
  EXPECT_EQ(static_cast<int>(EnumUtility::NoToType<Fruit>(42)), 42);
}

TEST(EnumUtilityTest, HasFlagNeedsEveryBit) {
  const TumblyLogType both = TumblyLogType::GA | TumblyLogType::TumblySdk;
  EXPECT_TRUE(EnumExtensions::HasFlag(both, TumblyLogType::TumblySdk));
  EXPECT_TRUE(EnumExtensions::HasFlag(both, both));
  EXPECT_FALSE(EnumExtensions::HasFlag(TumblyLogType::GA, both));
  // An empty flag asks for no bits, so it counts as held by any value; GA alone fails above
  // because one of the two bits is missing.
  EXPECT_TRUE(EnumExtensions::HasFlag(TumblyLogType::GA, static_cast<TumblyLogType>(0)));
}

}  // namespace
}  // namespace game
