/*
 * Checks small parts of the menus: texts that follow the device language, line breaks in
 * translated texts, sprite animation, and the buttons that lead out of the title and its settings.
 * The shared fixture swaps the function that opens links for one that appends to a list, so a tap
 * on a link can be checked by what was asked for. OpenSettings brings the settings up on built
 * screens, while Animate builds a lone sprite on the canvas with known values and needs no
 * screens.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "ads/TumblyUtils.h"
#include "app/Localization.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "meta/CustomSpriteAnimation.h"
#include "meta/LocalizeLabel.h"
#include "meta/ReviewButtonAssistant.h"

namespace game {
namespace {

constexpr const char* kFrame = "Title/SettingPanel/Frame";

class SmallViewsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    TumblyUtils::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  void TearDown() override {
    // The opener holds a pointer to this fixture, so it is removed while the fixture still exists;
    // a link opened later would otherwise write to a destroyed list.
    TumblyUtils::SetUrlOpener(nullptr);
    ScreensFixture::TearDown();
  }

  // TapOn adds up local positions and ignores scale, so a tap on a link lands in the right place
  // only once the frame has its full size.
  void OpenSettings() {
    OpenScreens();
    TapOn("Title/SettingButton");
    Advance(0.5);  // the frame has grown in
  }
  std::string Link(const std::string& name) const { return std::string(kFrame) + "/Links/" + name; }

  // A sprite animated on the canvas, started in the frame loop.
  CustomSpriteAnimation* Animate(bool loop) {
    engine::Object* object = engine::Object::Create("Twinkle");
    object->GetTransform().SetParent(&canvas->GetTransform(), false);
    object->AddComponent<engine::UISprite>()->SetSpriteName("twinkle_1");
    auto* animation = object->AddComponent<CustomSpriteAnimation>();
    // These fields are set before the first frame runs, so the animation starts with them and not
    // with its defaults.
    animation->NameFormat = "twinkle_{0}";
    animation->Rate = 0.1f;
    animation->Min = 1;
    animation->Max = 3;
    animation->Loop = loop;
    AdvanceFrames(1);
    return animation;
  }
  // The frame shown after each further step of the animation's rate.
  std::vector<std::string> FramesOver(const CustomSpriteAnimation& animation, int steps) {
    std::vector<std::string> shown;
    for (int i = 0; i < steps; ++i) {
      // The step equals the Rate given in Animate, so each entry in the list stands for one frame
      // change.
      Advance(0.1);
      shown.push_back(animation._sprite->SpriteName());
    }
    return shown;
  }

  std::vector<std::string> opened;
};

struct LanguageCase {
  const char* language;
  const char* title;
  const char* music;
  const char* help;
  bool japaneseFollowCaption;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LanguageCase& sample) { return out << sample.language; }

class SmallViewsLanguageTest : public SmallViewsTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(SmallViewsLanguageTest, SettingsTextsAndTheFollowCaptionFollowTheDeviceLanguage) {
  const LanguageCase& sample = GetParam();
  // The language is set before the screens are built, so the labels meet it when they first fill
  // in their texts.
  engine::Device::SetLanguage(sample.language);
  OpenSettings();
  EXPECT_EQ(TextOf(std::string(kFrame) + "/Title"), sample.title);
  EXPECT_EQ(TextOf(std::string(kFrame) + "/MusicRow/Label"), sample.music);
  EXPECT_EQ(TextOf(Link("Help/Caption")), sample.help);
  // The two captions are checked as opposites: exactly one of them is visible in any language.
  EXPECT_EQ(Shown(Link("Follow/CaptionJa")), sample.japaneseFollowCaption);
  EXPECT_NE(Shown(Link("Follow/CaptionEn")), sample.japaneseFollowCaption);
}

// The French row covers the fallback: it expects the same texts and caption as English.
INSTANTIATE_TEST_SUITE_P(Languages, SmallViewsLanguageTest,
                         testing::Values(LanguageCase{"ja", "設定", "ミュージック", "ヘルプ", true},
                                         LanguageCase{"en", "SETTINGS", "Music", "Help", false},
                                         LanguageCase{"fr", "SETTINGS", "Music", "Help", false}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                           return std::string(info.param.language);
                         });

TEST(LocalizeLabelTest, EveryBackslashNBecomesALineBreak) {
  struct Case {
    const char* text;
    const char* shown;
  };
  // The doubled backslashes are C++ escapes: the first text holds a backslash followed by the
  // letter n. In the third text only the second of two backslashes belongs to the n, so the first
  // one stays. A backslash at the very end has no n after it and is kept.
  for (const Case& sample : {Case{"Follow\\nus", "Follow\nus"}, Case{"\\n\\n", "\n\n"}, Case{"a\\\\n", "a\\\n"},
                             Case{"no break", "no break"}, Case{"ends with \\", "ends with \\"}}) {
    EXPECT_EQ(LocalizeLabel::WithLineBreaks(sample.text), sample.shown) << sample.text;
  }
}

TEST_F(SmallViewsTest, ALoopingAnimationCyclesFromItsSecondFrameOnePerRate) {
  CustomSpriteAnimation* animation = Animate(true);
  EXPECT_EQ(animation->_sprite->SpriteName(), "twinkle_1");
  // Seven steps pass the wrap from 3 back to 1 twice, so a loop that ends after one round would be
  // noticed.
  EXPECT_EQ(FramesOver(*animation, 7),
            (std::vector<std::string>{"twinkle_2", "twinkle_3", "twinkle_1", "twinkle_2", "twinkle_3", "twinkle_1",
                                      "twinkle_2"}));
}

TEST_F(SmallViewsTest, AOneShotAnimationStopsOnItsLastFrame) {
  CustomSpriteAnimation* animation = Animate(false);
  EXPECT_EQ(FramesOver(*animation, 4), (std::vector<std::string>{"twinkle_2", "twinkle_3", "twinkle_3", "twinkle_3"}));
  // Stopped, not setting the last frame again: a sprite changed since keeps its new name.
  animation->_sprite->SetSpriteName("icon_review");
  Advance(1.0);
  EXPECT_EQ(animation->_sprite->SpriteName(), "icon_review");
  // The second just advanced is ten times the rate, and the index still rests at Max.
  EXPECT_EQ(animation->_idx, 3);
}

TEST_F(SmallViewsTest, TheTitlesStoreButtonTwinklesAndTakesItsTapAndTheRankingButtonIsHiddenOnThisBuild) {
  OpenScreens();
  auto* twinkle = On<engine::UISprite>("Title/StoreButton/Twinkle");
  std::vector<std::string> frames;
  // Eight samples 0.15 s apart are searched for two frames instead of compared in order, so the
  // check does not depend on the exact rate of the button's animation.
  for (int i = 0; i < 8; ++i) {
    Advance(0.15);
    frames.push_back(twinkle->SpriteName());
  }
  EXPECT_NE(std::find(frames.begin(), frames.end(), "twinkle_4"), frames.end());
  EXPECT_NE(std::find(frames.begin(), frames.end(), "twinkle_1"), frames.end());

  EXPECT_TRUE(Shown("Title/StoreButton"));
  int storeTaps = 0;
  On<ReviewButtonAssistant>("Title/StoreButton")->onClick.Add([&] { ++storeTaps; });
  TapOn("Title/StoreButton");
  EXPECT_EQ(storeTaps, 1);
  EXPECT_TRUE(Shown("Title/HintArrow")) << "the tap went through to the play area";
  EXPECT_FALSE(Shown("Title/RankingButton"));
  // The check above could pass merely because the button starts inactive. Switching it on by hand
  // shows that it hides itself again.
  Find("Title/RankingButton")->SetActive(true);
  EXPECT_FALSE(Shown("Title/RankingButton"));
}

TEST_F(SmallViewsTest, TheReviewAndFollowLinksOpenTheStorePageAndThePublishersPage) {
  OpenSettings();
  TapOn(Link("Review"));
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.tumbly.snackroll"});
  TapOn(Link("Follow"));
  // Unlike the review link, this one asks first: the address is opened only after the button in
  // the popup is tapped.
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->Text(), Localization::Translate("Tumbly/FollowUs"));
  Tap({0, -120});  // the invitation's button
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.tumbly.snackroll", TumblyUtils::kFollowUsUrl}));
}

TEST_F(SmallViewsTest, HelpRestartsTheGameSceneAtNormalSpeedAndPrivacyOpensNothing) {
  OpenSettings();
  TapOn(Link("Privacy"));
  // The two frames give an unwanted reload time to happen, so the zero below means something.
  AdvanceFrames(2);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(reloads, 0);
  // Time is stopped first, so the scale of 1 at the end can only come from the tap on Help.
  engine::Time::SetTimeScale(0.0f);
  TapOn(Link("Help"));
  AdvanceFrames(2);
  EXPECT_EQ(reloads, 1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace game
