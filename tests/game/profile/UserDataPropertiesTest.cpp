/*
 * Sets and shows saved player properties by name and as text, then checks through UserData that
 * the game sees the same values. Set parses by the property's own type and must throw before it
 * writes.
 */
#include "profile/UserDataProperties.h"

#include <gtest/gtest.h>

#include "profile/UserData.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

class UserDataPropertiesTest : public support::FreshProfile {};

TEST_F(UserDataPropertiesTest, ShowsEveryPropertyAsTheGameReadsIt) {
  const nlohmann::json shown = UserDataProperties::Show();
  EXPECT_EQ(shown.size(), 29u);
  EXPECT_EQ(shown["Stage"], 1);
  EXPECT_EQ(shown["ItemTime"], 4.0);
  EXPECT_EQ(shown["IsVibrate"], true);
  EXPECT_EQ(shown["ABTestPattern"], "default");
  EXPECT_EQ(shown["TimeOfPushedHouseAdButton"], "2000-01-01T16:32:00");
  EXPECT_EQ(shown["HighScoreDict"], nlohmann::json::object());
}

TEST_F(UserDataPropertiesTest, SetsFromTextOfTheRightType) {
  UserDataProperties::Set("Coins", "-12");
  UserDataProperties::Set("GoalValue", "0.3");
  UserDataProperties::Set("IsMute", "true");
  // The fraction and the Z must survive the round trip, since Find hands back the same text.
  UserDataProperties::Set("TimeOfPushedHouseAdButton", "2021-06-30T08:00:00.5000000Z");
  UserDataProperties::Set("HighScoreDict", R"({"1": 40, "2": 3})");
  EXPECT_EQ(UserData::Coins(), -12);
  EXPECT_FLOAT_EQ(UserData::GoalValue(), 0.3f);
  EXPECT_TRUE(UserData::IsMute());
  EXPECT_EQ(UserDataProperties::Find("TimeOfPushedHouseAdButton").get(), "2021-06-30T08:00:00.5000000Z");
  EXPECT_EQ(UserData::HighScore(), 40);
}

TEST_F(UserDataPropertiesTest, RejectsUnknownNamesAndWrongTypesWithoutWriting) {
  // Several rows are near misses: "12x" starts with a number, 99999999999 exceeds a 32-bit int,
  // "inf" reads as a float but isn't finite, and 30 February has the right shape but is no real
  // day.
  const std::pair<const char*, const char*> bad[] = {
      {"Coins", "12x"}, {"Coins", ""}, {"Coins", "99999999999"}, {"ItemTime", "fast"}, {"ItemTime", "inf"},
      {"IsMute", "yes"}, {"TimeOfPushedHouseAdButton", "2021-02-30T00:00:00"}, {"HighScoreDict", R"({"1": "a"})"},
      {"HighScoreDict", "[1]"}, {"Gems", "1"},
  };
  for (const auto& [name, text] : bad) {
    EXPECT_THROW(UserDataProperties::Set(name, text), std::invalid_argument) << name << " " << text;
  }
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_FALSE(UserData::IsMute());
}

}  // namespace
}  // namespace game
