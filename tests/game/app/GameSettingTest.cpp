/*
 * Checks that the setting component answers its channel and analytics queries from numbers stored
 * in scene data. One test builds the component from JSON for each case, and the other reads the
 * one in the real Game scene.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameSetting.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class GameSettingTest : public testing_support::EngineFixture {
 protected:
  // Parses a prefab and instantiates it, so the numbers take the same route as scene data. The
  // prefab is freed on return and the instance stays in the scene.
  GameSetting* FromScene(int channel, int analytics) {
    const nlohmann::json node = {
        {"name", "GameSetting"},
        {"components", {{{"type", "GameSetting"}, {"appChannelType", channel}, {"analyticsType", analytics}}}}};
    std::unique_ptr<engine::Object> prefab = engine::PrefabLoader::Parse(node, "test");
    EXPECT_NE(prefab, nullptr);
    return engine::Instantiate(*prefab)->GetComponent<GameSetting>();
  }
};

TEST_F(GameSettingTest, QueriesFollowTheValuesSetInTheScene) {
  struct Case {
    ChannelType channel;
    bool weiXin, tikTok, noAd;
  };
  const std::vector<Case> cases = {
      {ChannelType::Android, false, false, false}, {ChannelType::Ios, false, false, false},
      {ChannelType::WeiXin, true, false, false},   {ChannelType::TiKTok, false, true, false},
      {ChannelType::NoAd, false, false, true},
  };
  for (const Case& c : cases) {
    // The analytics value is the channel number modulo 2, so both 0 and 1 turn up across the cases
    // and only 1 should report Gravity Engine.
    const GameSetting* setting = FromScene(static_cast<int>(c.channel), static_cast<int>(c.channel) % 2);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->appChannelType, c.channel);
    EXPECT_EQ(setting->IsWeiXin(), c.weiXin) << static_cast<int>(c.channel);
    EXPECT_EQ(setting->IsTiKTok(), c.tikTok) << static_cast<int>(c.channel);
    EXPECT_EQ(setting->IsNoAd(), c.noAd) << static_cast<int>(c.channel);
    EXPECT_EQ(setting->isGravityEngine(), static_cast<int>(c.channel) % 2 == 1);
    // The object goes at once rather than at the end of a frame, so the next case does not start
    // beside the old setting.
    engine::DestroyImmediate(&const_cast<GameSetting*>(setting)->GetObject());
  }
}

TEST_F(GameSettingTest, TheGameSceneHoldsTheOneSetting) {
  LoadScene("Game");
  GameSetting* setting = GameSetting::Instance();
  EXPECT_EQ(setting->GetObject().Name(), "GameSetting");
  EXPECT_EQ(setting->appChannelType, ChannelType::Android);
  EXPECT_FALSE(setting->isGravityEngine());
}

}  // namespace
}  // namespace game
