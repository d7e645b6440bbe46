/*
 * Runs the same layout checks on three screen shapes: the stage grid, the tap prompt, the labels
 * of the title and settings, and the settings' links in two languages. SetUp applies the shape
 * before a test opens the screens, RectOf then gives widget rectangles in pixels, and Inside and
 * Overlap judge them with half a pixel of tolerance. Taps go to the centre of such a rectangle as
 * pointer events, so a button covered by something else would not react. TearDown turns the
 * developer switch off again.
 */
#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "ScreensFixture.h"
#include "debug/DevSwitch.h"
#include "engine/ui/UILabel.h"
#include "meta/LevelButton.h"
#include "profile/UserData.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace game {
namespace {

struct ScreenShape {
  int width;
  int height;
};

// GoogleTest prints the parameter of a failing test through this operator, so it has to live in
// the same namespace as ScreenShape to be found.
std::ostream& operator<<(std::ostream& out, const ScreenShape& shape) {
  return out << shape.width << "x" << shape.height;
}

std::string Describe(const engine::UIRect& rect) {
  return fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

// Against a right edge of 540, an inner edge at 540.4 still passes and one at 540.6 does not.
bool Inside(const engine::UIRect& inner, const engine::UIRect& outer) {
  constexpr float kSlack = 0.5f;  // pixel rounding of the fit
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Right() <= outer.Right() + kSlack &&
         inner.Top() <= outer.Top() + kSlack;
}

// Both sides of the shared area must exceed half a pixel: a strip of 20 x 0.4 is taken as
// touching, not overlapping.
bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
  const engine::UIRect shared = a.Intersect(b);
  return shared.width > 0.5f && shared.height > 0.5f;
}

// The screens on phones of several shapes, read as `ui tree` reads them: widget rectangles in
// screen pixels (origin bottom left), and taps at those pixels through the real hit test.
class ScreenLayoutTest : public ScreensFixture, public testing::WithParamInterface<ScreenShape> {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Comes after the base set-up, so the parameter's size is the one in force when the test opens
    // its screens.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
  }
  void TearDown() override {
    // The switch outlives a single test, so it is cleared here even when the test stopped at a
    // failed assertion.
    DevSwitch::Set(false);
    ScreensFixture::TearDown();
  }

  engine::UIRect RectOf(const engine::Object& object) const {
    // value() throws when the widget has no screen rectangle, which fails the test instead of
    // letting it compare an empty one.
    return engine::UISystem::ScreenRectOf(*object.GetComponent<engine::UIWidget>()).value();
  }
  engine::UIRect RectOf(const std::string& path) const { return RectOf(*Find(path)); }
  engine::UIRect ScreenRect() const {
    return {0.0f, 0.0f, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }
  // The simulated advert banner along the bottom edge, which takes the taps that land on it.
  engine::UIRect BannerRect() const {
    const engine::GuiRect banner = SimulatedAdOverlay::BannerRect();
    // The overlay measures y from the top and widgets from the bottom, so y is flipped: on a
    // screen 960 high, a banner at y = 860 and 100 high ends up at y = 0.
    return {banner.x, static_cast<float>(GetParam().height) - banner.y - banner.height, banner.width, banner.height};
  }
  void TapAt(glm::vec2 pixels) {
    // Down and up at the same pixel make a tap, and the frame that follows lets its effects show.
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Down, pixels});
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Up, pixels});
    AdvanceFrames(1);
  }
  void TapOnRect(const std::string& path) { TapAt(RectOf(path).Center()); }

  std::vector<LevelButton*> ShownStageButtons() const {
    std::vector<LevelButton*> shown;
    for (LevelButton* button : Find("StageSelect/Panel")->GetComponentsInChildren<LevelButton>(false)) {
      // Only buttons active together with all their parents count, since hidden ones cannot be
      // tapped.
      if (button->GetObject().ActiveInHierarchy()) shown.push_back(button);
    }
    return shown;
  }
};

TEST_P(ScreenLayoutTest, EveryStageOfTheGridIsOnScreenClearOfTheBannerAndTakesItsTap) {
  DevSwitch::Set(true);  // the grid is a developer tool
  OpenScreens();
  TapOnRect("StageSelect/OpenLevel");
  ASSERT_TRUE(Shown("StageSelect/Panel"));
  const engine::UIRect heading = RectOf("StageSelect/Panel/Title");
  const engine::UIRect close = RectOf("StageSelect/Panel/Close");
  std::set<int> stages;
  LevelButton* last = nullptr;
  for (LevelButton* button : ShownStageButtons()) {
    const engine::UIRect rect = RectOf(button->GetObject());
    stages.insert(button->LevelIndex);
    EXPECT_TRUE(Inside(rect, ScreenRect())) << "stage " << button->LevelIndex << " at " << Describe(rect);
    EXPECT_FALSE(Overlap(rect, BannerRect())) << "stage " << button->LevelIndex << " at " << Describe(rect);
    EXPECT_FALSE(Overlap(rect, heading) || Overlap(rect, close)) << "stage " << button->LevelIndex << " at " << Describe(rect);
    // Kept for after the loop, because tapping it reloads and the remaining buttons still have to
    // be measured.
    if (button->LevelIndex == 40) last = button;
  }
  // The set drops duplicates, so 40 different whole numbers with lowest 1 and highest 40 can only
  // be every stage from 1 to 40.
  EXPECT_EQ(stages.size(), 40u);
  EXPECT_EQ(*stages.begin(), 1);
  EXPECT_EQ(*stages.rbegin(), 40);
  ASSERT_NE(last, nullptr);
  TapAt(RectOf(last->GetObject()).Center());
  AdvanceFrames(1);
  EXPECT_EQ(reloads, 1);
  // After the reload the run must stand on the stage that was tapped, not just any stage.
  ASSERT_NE(Run(), nullptr);
  ASSERT_NE(Run()->Stage(), nullptr);
  EXPECT_EQ(Run()->Stage()->Name(), "stage_40(Clone)");
}

TEST_P(ScreenLayoutTest, TheTapPromptIsCentredOnTheScreen) {
  OpenScreens();
  // Half the width, so 270 for a screen 540 wide; the centre may be one pixel off.
  const float middle = static_cast<float>(GetParam().width) * 0.5f;
  for (const char* path : {"Title/HintArrow/Text", "Title/HintArrow/Hand"}) {
    EXPECT_NEAR(RectOf(path).Center().x, middle, 1.0f) << path << " at " << Describe(RectOf(path));
  }
}

// A label is cut when it runs past the panel it sits on or under a widget beside it.
TEST_P(ScreenLayoutTest, LabelsFitTheirPanelsAndClearTheirNeighbours) {
  // Stage and bonus stage are equal so that the bonus offer, whose refusal button is measured
  // below, is on the title.
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  for (const char* button : {"Title/Status/Power", "Title/Status/Goal", "Title/Status/Item"}) {
    for (const char* label : {"/Name", "/Level", "/Price/CoinText"}) {
      const std::string path = std::string(button) + label;
      EXPECT_TRUE(Inside(RectOf(path), RectOf(button))) << path << " at " << Describe(RectOf(path));
    }
  }
  EXPECT_TRUE(Inside(RectOf("Title/BonusUI/NoThanks/Text"), RectOf("Title/BonusUI/NoThanks")));
  EXPECT_FALSE(Overlap(RectOf("Title/BonusUI/NoThanks"), BannerRect())) << Describe(RectOf("Title/BonusUI/NoThanks"));

  TapOnRect("Title/SettingButton");
  Advance(0.5);  // the frame has grown in
  const std::string frame = "Title/SettingPanel/Frame";
  for (const char* row : {"SoundRow/Sound", "MusicRow/Music", "VibrateRow/Vibrate"}) {
    // The part before the slash names the row: "SoundRow/Sound" gives "SoundRow", which holds the
    // label and icon, while the full path is the switch itself.
    const std::string rowPath = frame + "/" + std::string(row).substr(0, std::string(row).find('/'));
    const engine::UIRect label = RectOf(rowPath + "/Label");
    EXPECT_TRUE(Inside(label, RectOf(frame))) << rowPath << " label at " << Describe(label);
    EXPECT_FALSE(Overlap(label, RectOf(frame + "/" + row))) << rowPath << " label at " << Describe(label);
    EXPECT_FALSE(Overlap(label, RectOf(rowPath + "/Icon"))) << rowPath << " label at " << Describe(label);
    EXPECT_TRUE(Inside(RectOf(frame + "/" + row), RectOf(frame))) << row;
  }
}

// The settings' link buttons in either language: inside the panel, captions clear of each other.
TEST_P(ScreenLayoutTest, SettingsLinksAndTheirCaptionsFitInEitherLanguage) {
  const std::string links = "Title/SettingPanel/Frame/Links/";
  const std::vector<std::string> captions = {"Help/Caption", "Follow/CaptionJa", "Follow/CaptionEn", "Review/Caption",
                                             "Privacy/Caption"};
  for (const char* language : {"ja", "en"}) {
    // Set before the screens open, so that they are built in this language.
    engine::Device::SetLanguage(language);
    OpenScreens();
    TapOnRect("Title/SettingButton");
    Advance(0.5);  // the frame has grown in
    const engine::UIRect frame = RectOf("Title/SettingPanel/Frame");
    EXPECT_FALSE(Overlap(RectOf("Title/SettingPanel/Frame/VibrateRow/Vibrate"), RectOf(links + "Help"))) << language;
    std::vector<engine::UIRect> shown;
    for (const std::string& caption : captions) {
      // The list holds both Follow captions, but only one of them shows in a given language, which
      // is why four of the five are expected at the end.
      if (!Shown(links + caption)) continue;
      const std::string button = caption.substr(0, caption.find('/'));
      EXPECT_TRUE(Inside(RectOf(links + button), frame)) << language << " " << button;
      EXPECT_TRUE(Inside(RectOf(links + caption), frame)) << language << " " << caption;
      // Each caption is compared with those already accepted, so every pair is checked once: four
      // captions make 0 + 1 + 2 + 3 = 6 comparisons.
      for (const engine::UIRect& other : shown) EXPECT_FALSE(Overlap(RectOf(links + caption), other)) << caption;
      shown.push_back(RectOf(links + caption));
    }
    EXPECT_EQ(shown.size(), 4u) << language;
    engine::DestroyImmediate(screens);
  }
}

// Each of the four tests runs once per shape, twelve runs in all. GoogleTest allows only letters,
// digits and underscores in these names, so the sizes are joined by an "x", as in 540x960.
INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         testing::Values(ScreenShape{540, 960}, ScreenShape{1080, 2340}, ScreenShape{1536, 2048}),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game
