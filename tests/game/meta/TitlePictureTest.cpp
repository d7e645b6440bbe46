/*
 * Measures whether texts on the title can be read, using screenshots made by the game running as a
 * separate program. The screens exist twice: the copy in this process supplies the rectangles of
 * the widgets, and the program supplies the pixels. The two match only with the same profile and
 * screen size, which is why UseProfile writes each value to both. A test sets the profile, opens
 * the screens, collects its rectangles, calls Play for the shots and then examines each rectangle
 * in the matching shot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "PictureContrast.h"
#include "ScreensFixture.h"
#include "engine/render/PngFile.h"
#include "profile/UserData.h"
#include "profile/UserDataProperties.h"
#include "support/OffscreenRender.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace game {
namespace {

// Both the screen in this process and the program's --screen argument use this size; if they
// differed, the rectangles would point at the wrong pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kReadable = 3.0f;
// Bold text at these sizes covers well over this share of its line box with ink.
constexpr float kInkShare = 0.05f;

// The title as the program draws it at 540 x 960, read through the pixels of its screenshots
// inside the rectangles the same screens give their widgets in-process.
class TitlePictureTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // The skip leaves SetUp at once and the test body does not run, so machines without offscreen
    // rendering report a skip and not a failure.
    if (!testing_support::OffscreenRender::Available()) GTEST_SKIP() << testing_support::OffscreenRender::Reason();
    engine::Screen::SetSize(kWidth, kHeight);
  }

  using Profile = std::vector<std::pair<std::string, std::string>>;

  // The same profile in the program's data folder, through its own profile command, and in this
  // process's store.
  void UseProfile(const Profile& profile) {
    for (const auto& [name, value] : profile) {
      // The program runs once per value. If a run fails, the helper returns here, before this
      // process saves its own copy.
      const auto set = testing_support::RunSnackroll({"profile", "set", name, value, "--data-dir", data.Path().string()});
      ASSERT_EQ(set.status, 0) << set.err;
      UserDataProperties::Set(name, value);
    }
    UserData::Save();
  }

  // Plays the title with the script and returns the shots taken every `every` seconds.
  std::vector<engine::Image> Play(const std::string& script, double every, double seconds) {
    // The data folder is the one UseProfile filled, so the program starts from the same stage and
    // coins as the screens here.
    std::vector<std::string> arguments{"--offscreen", "--screen", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                       "--ads", "nofill", "--data-dir", data.Path().string(), "--seconds",
                                       std::to_string(seconds), "--screenshot-every", std::to_string(every),
                                       (files / "shots").string()};
    if (!script.empty()) {
      const std::string scriptPath = (files / "taps.jsonl").string();
      // The stream is a temporary that closes at the end of this statement, so the whole script is
      // on disk before the program starts.
      std::ofstream(scriptPath) << script;
      arguments.insert(arguments.end(), {"--script", scriptPath});
    }
    const auto run = testing_support::RunSnackroll(arguments);
    // A fatal assertion needs a function that returns void, so a failed run is only recorded here
    // and the callers check that the images are not empty.
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<engine::Image> shots;
    // Shots are numbered from 1, one for each full interval. With every at 1.25 and seconds at 2.6
    // the loop reads the shots for 1.25 s and 2.5 s and stops, because 3.75 is past the end.
    for (int i = 1; i * every <= seconds; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "frame_%04d.png", i);
      shots.push_back(engine::PngFile::Read((files / "shots" / name).string()));
    }
    return shots;
  }

  // The rectangle is the one at the moment of the call, so a panel that is still growing must
  // settle first. The path must lead to a widget that has a place on the screen.
  engine::UIRect RectOf(const std::string& path) const {
    return engine::UISystem::ScreenRectOf(*On<engine::UIWidget>(path)).value();
  }

  testing_support::TempDir data;
  testing_support::TempDir files;
};

// Pixels nearly white: the old check mark drawn over a passed stage's number.
int WhitePixels(const picture::Region& region) {
  int white = 0;
  for (int y = 0; y < region.Height(); ++y) {
    for (int x = 0; x < region.Width(); ++x) {
      const engine::Color c = region.At(x, y);
      // The smallest channel decides, so all three must be above 0.92: pure yellow has no blue and
      // is not counted.
      white += std::min({c.r, c.g, c.b}) > 0.92f ? 1 : 0;
    }
  }
  return white;
}

TEST_F(TitlePictureTest, TheTitleAndItsSettingsReadOnTheLightFloor) {
  // Power at this value costs 11: the only upgrade out of reach.
  UseProfile({{"Stage", "3"}, {"Coins", "5"}, {"DieEatValue", "0.95"}});
  OpenScreens();
  AdvanceFrames(2);
  const engine::UIRect logo = RectOf("Title/Logo/Text");
  const engine::UIRect affordable = RectOf("Title/Status/Goal/Price/CoinText");
  const engine::UIRect unaffordable = RectOf("Title/Status/Power/Price/CoinText");
  const engine::UIRect passed = RectOf("Title/Stages/Slot0/Label");
  const engine::UIRect prompt = RectOf("Title/HintArrow/Text");
  // The title's rectangles are taken before this tap, and those of the settings after the frame
  // has grown, to match the two shots below.
  TapOn("Title/SettingButton");
  Advance(0.5);
  std::vector<std::pair<std::string, engine::UIRect>> settings;
  for (const char* row : {"SoundRow", "MusicRow", "VibrateRow"}) {
    for (const char* part : {"/Icon", "/Label"}) {
      const std::string path = std::string("Title/SettingPanel/Frame/") + row + part;
      settings.emplace_back(path, RectOf(path));
    }
  }

  // The tap at 1.5 s falls between the shots at 1.25 s and 2.5 s, so the first shows the plain
  // title and the second the open settings.
  const auto shots = Play("{\"t\": 1.5, \"tap_widget\": \"Screens/Title/SettingButton\"}\n", 1.25, 2.6);
  ASSERT_EQ(shots.size(), 2u);
  ASSERT_FALSE(shots[0].Empty() || shots[1].Empty());
  const engine::Image& title = shots[0];
  // The logo is checked in four strips from left to right, so a part that is easy to read cannot
  // make up for one that fades into the floor.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = 0.25f * static_cast<float>(quarter);
    EXPECT_GE(picture::Region(title, logo).InkShare(kReadable, from, from + 0.25f), kInkShare)
        << "the logo's quarter " << quarter << " does not stand out from what is behind it";
  }
  EXPECT_GE(picture::Region(title, affordable).InkShare(kReadable), kInkShare) << "an affordable price";
  // The goal upgrade costs 5, just what the profile holds, while power costs 11. The two prices
  // are compared with each other, so no fixed brightness is needed for grey.
  EXPECT_LT(picture::Region(title, unaffordable).BrightestLuminance(),
            0.5f * picture::Region(title, affordable).BrightestLuminance())
      << "a price out of reach looks greyed beside one in reach";
  EXPECT_GE(picture::Region(title, passed).InkShare(kReadable), kInkShare) << "a passed stage's number";
  EXPECT_EQ(WhitePixels(picture::Region(title, passed)), 0) << "a mark over a passed stage's number";
  EXPECT_GE(picture::Region(title, prompt).InkShare(kReadable), kInkShare) << "the tap prompt";
  for (const auto& [path, rect] : settings) {
    EXPECT_GE(picture::Region(shots[1], rect).InkShare(kReadable), kInkShare) << path;
  }
}

TEST_F(TitlePictureTest, TheBonusOffersNoThanksInReadableText) {
  UseProfile({{"Stage", "6"}});
  OpenScreens();
  AdvanceFrames(2);
  ASSERT_TRUE(Shown("Title/BonusUI"));
  const engine::UIRect noThanks = RectOf("Title/BonusUI/NoThanks/Text");
  // The offer comes up by itself, so no taps are scripted; one second with a shot each second
  // gives a single image.
  const auto shots = Play("", 1.0, 1.0);
  ASSERT_EQ(shots.size(), 1u);
  ASSERT_FALSE(shots[0].Empty());
  EXPECT_GE(picture::Region(shots[0], noThanks).InkShare(kReadable), kInkShare);
}

}  // namespace
}  // namespace game
