#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "app/Define.h"
#include "profile/ProfileKeys.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

// A tester's session from the command line: coins set up, the shop opened, one unlock, the shop
// closed and a run played by the bot, then the profile read back.
TEST(SkinShopSessionTest, AScriptedUnlockIsStoredAndTheRunWearsThePrize) {
  testing_support::TempDir data;
  const std::string dir = data.Path().string();
  ASSERT_EQ(RunSnackroll({"prefs", "set", "KEY_COIN_AMOUNT", "500", "--data-dir", dir}).status, 0);
  const std::string script = (data / "shop.jsonl").string();
  // Timed taps: game time stands still under the interstitial each shop button asks for.
  std::ofstream(script) << "{\"t\": 0.2, \"tap_widget\": \"Screens/Title/SkinButton\"}\n"
                           "{\"t\": 1.0, \"tap_widget\": \"Screens/SkinShop/Panel/UnlockRandom\"}\n"
                           "{\"t\": 3.5, \"tap_widget\": \"Screens/SkinShop/Panel/Close\"}\n";
  const std::string log = (data / "run.log").string();
  const auto run = RunSnackroll(
      {"--headless", "--autoplay", "--seconds", "120", "--script", script, "--log", log, "--data-dir", dir});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json outcome = nlohmann::json::parse(run.out, nullptr, false);
  EXPECT_NE(outcome.value("cause", "time"), "time") << "the bot played the run to its end: " << run.out;

  const auto shown = RunSnackroll({"profile", "show", "--data-dir", dir});
  const nlohmann::json profile = nlohmann::json::parse(shown.out);
  EXPECT_EQ(profile["Coins"], 380);
  EXPECT_EQ(profile["UnlockCharaPrice"], 156);
  const int worn = profile["CharaSkinIdx"];
  ASSERT_GE(worn, 1);
  ASSERT_LE(worn, 8);
  const nlohmann::json prefs = nlohmann::json::parse(RunSnackroll({"prefs", "dump", "--data-dir", dir}).out);
  EXPECT_EQ(prefs[game::ProfileKeys::SkinUnlockedKey(worn)], 1);
  const std::string model(game::Define::PlayerPrefabName[worn]);
  const std::string logText = testing_support::ReadText(log);
  EXPECT_NE(logText.find("Prefabs/Chara/" + model), std::string::npos) << logText;
  // The close button sits under the advert's X: its tap asks for the advert and must not end it.
  EXPECT_EQ(logText.find("before its end"), std::string::npos) << logText;
}

}  // namespace
