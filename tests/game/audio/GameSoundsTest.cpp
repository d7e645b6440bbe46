#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClipCache.h"

namespace game {
namespace {

// Every sound the game names, and the loudness rules they were made to.
TEST(GameSoundsTest, EveryCatalogueClipLoadsCleanAndBelowFullScale) {
  engine::AudioClipCache cache;
  const char* const paths[] = {
      "Audio/BGM/NewBGM",    "Audio/SE/eat_01",     "Audio/SE/eat_02",      "Audio/SE/Damage",
      "Audio/SE/item_get",   "Audio/SE/key_get",    "Audio/SE/gem",         "Audio/SE/clear",
      "Audio/SE/gem_button", "Audio/SE/gem_count",  "Audio/SE/SE_status_btn", "Audio/BGM/BGM_InGame",
      "Audio/BGM/BGM_Result", "Audio/BGM/BGM_Title", "Audio/SE/SE_Button",  "Audio/SE/SE_Clear",
      "Audio/SE/SE_Miss"};
  for (const char* path : paths) {
    const auto clip = cache.Load(path);
    ASSERT_NE(clip, nullptr) << path;
    const auto samples = clip->Samples();
    const auto peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                 [](int a, int b) { return std::abs(a) < std::abs(b); }));
    EXPECT_LT(peak, 32767) << path;
    EXPECT_GT(peak, 8000) << path << " is too quiet";
    const bool music = std::string_view(path).starts_with("Audio/BGM");
    if (music) {
      // A loop's end runs straight into its start: no step bigger than the music's own.
      EXPECT_LT(std::abs(samples.back() - samples.front()), 4000) << path;
    } else {
      EXPECT_EQ(samples.front(), 0) << path;
      EXPECT_EQ(samples.back(), 0) << path;
    }
  }
  EXPECT_GE(cache.Load("Audio/BGM/NewBGM")->Length(), 30.0f);
  EXPECT_EQ(cache.LoadAll("Audio/SE").size(), 13u);
}

}  // namespace
}  // namespace game
