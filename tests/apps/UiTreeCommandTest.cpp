/*
 * Checks the widget listing twice over: in process, on a small canvas built by hand, and through
 * the program's `ui tree` command on the booted game. A listed line holds tab-separated fields:
 * path, component names, visible or hidden, and bounds as x, y, width and height, with a label's
 * quoted text as a fifth. The in-process test pins exact bounds; the program tests check the shape
 * of the lines, the refusal of a wrong subcommand and the choice of language.
 */
#include "snackroll/UiTreeCommand.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISprite.h"
#include "support/EngineFixture.h"
#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace app {
namespace {

class UiTreeCommandTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::SetSize(640, 1136);  // one pixel per canvas unit
    canvas_ = engine::Object::Create("Canvas");
    canvas_->AddComponent<engine::UICanvas>();
  }
  // The position is an offset from the parent's, so a child at 0,0 lands on its parent. The fixed
  // 200 by 100 sprite keeps the expected bounds easy to work out.
  engine::Object* Add(const std::string& name, engine::Object& parent, glm::vec2 at) {
    engine::Object* object = engine::Object::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    object->GetTransform().SetLocalPosition({at, 0.0f});
    object->AddComponent<engine::UISprite>()->SetSize({200.0f, 100.0f});
    return object;
  }
  engine::Object* canvas_ = nullptr;
};

TEST_F(UiTreeCommandTest, ListsEveryWidgetUnderACanvasWithComponentsVisibilityAndBounds) {
  engine::Object* panel = Add("Panel", *canvas_, {0.0f, 100.0f});
  Add("Ok", *panel, {0.0f, 0.0f})->AddComponent<engine::UIButton>();
  Add("Gone", *canvas_, {100.0f, 0.0f})->SetActive(false);
  Add("Faded", *canvas_, {0.0f, 0.0f})->GetComponent<engine::UISprite>()->SetAlpha(0.0f);
  engine::Object::Create("Loose")->AddComponent<engine::UISprite>();  // under no canvas: not drawn
  AdvanceFrames(1);
  const std::string listing = UiTreeListing();
  // Bounds start at the corner, not the centre. The canvas centre is 320,568, so Panel, 100
  // higher, is centred on 320,668; taking off half its size gives 220,618. The closing line break
  // in each text proves that no further field follows the bounds.
  for (const char* expected : {"Canvas/Panel\tUISprite\tvisible\t220,618,200,100\n",
                               "Canvas/Panel/Ok\tUISprite,UIButton\tvisible\t220,618,200,100\n",
                               "Canvas/Gone\tUISprite\thidden\t320,518,200,100\n",
                               "Canvas/Faded\tUISprite\thidden\t220,518,200,100\n"}) {
    EXPECT_NE(listing.find(expected), std::string::npos) << expected << " in\n" << listing;
  }
  EXPECT_EQ(listing.find("Loose"), std::string::npos) << listing;
}

TEST(UiTreeProgramTest, BootsIntoTheGameAndPrintsALineAWidgetWithALabelsTextLast) {
  testing_support::TempDir data;
  const auto result = testing_support::RunSnackroll({"ui", "tree", "--screen", "720x1280", "--data-dir", data.Path().string()});
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    // Four fields need three tabs, and a label's text adds one more. A tab inside the text itself
    // would break the count.
    const bool label = line.find("UILabel") != std::string::npos;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), label ? 4 : 3) << line;
  }
  const auto wrong = testing_support::RunSnackroll({"ui", "list", "--data-dir", data.Path().string()});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("usage: snackroll ui tree"), std::string::npos) << wrong.err;
}

// The title's localised views as `ui tree` lists them: the hint's text, and which of the store
// caption's two variants shows.
TEST(UiTreeProgramTest, TheTitleShowsTheLanguageOfTheLocaleOrOfTheOption) {
  struct Case {
    const char* locale;
    std::vector<std::string> options;
    bool japanese;
  };
  // The option decides over the locale in both directions; the middle case leaves the choice to
  // the locale alone.
  for (const Case& sample : {Case{"C", {"--language", "ja"}, true}, Case{"ja_JP.UTF-8", {}, true},
                             Case{"ja_JP.UTF-8", {"--language", "en"}, false}}) {
    // LC_ALL outranks the other locale variables, so the settings of the machine running the test
    // do not matter.
    testing_support::ScopedEnv locale("LC_ALL", sample.locale);
    testing_support::TempDir data;
    std::vector<std::string> arguments = {"ui", "tree", "--data-dir", data.Path().string()};
    arguments.insert(arguments.end(), sample.options.begin(), sample.options.end());
    const auto result = testing_support::RunSnackroll(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    // The line break after the closing quote pins the text to the end of its line.
    const std::string hint = sample.japanese ? "\"タップでスタート\"\n" : "\"TAP TO PLAY\"\n";
    EXPECT_NE(result.out.find("Screens/Title/HintArrow/Text\tUILabel,LocalizeLabel\tvisible\t"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(hint), std::string::npos) << sample.locale << "\n" << result.out;
    // Both captions are listed in either language; what changes is which of them is marked
    // visible.
    const std::string store = "Screens/Title/StoreButton/";
    EXPECT_NE(result.out.find(store + "CaptionJa\tUILabel\t" + (sample.japanese ? "visible" : "hidden")),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(store + "CaptionEn\tUILabel\t" + (sample.japanese ? "hidden" : "visible")),
              std::string::npos)
        << result.out;
  }
}

}  // namespace
}  // namespace app
