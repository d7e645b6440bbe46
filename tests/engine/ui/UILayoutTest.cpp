/*
 * Checks where things end up: how the canvas fits the screen, how anchors and pivots place
 * widgets, and how alpha passes down to children. It also covers coloured text runs and the layout
 * a label works out and keeps. Anchors are resolved when the draw list is built, so tests that
 * depend on them build it before reading sizes. Several label tests change a property and build
 * again, to show that no stale layout is drawn.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "UIFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/ColorTags.h"
#include "engine/ui/UILabel.h"

using namespace engine;

TEST(UICanvasFit, KeepsTheWholeVirtualAreaOnScreen) {
  struct Case {
    glm::vec2 screen;
    float scale;
    glm::vec2 visible;
  };
  const Case cases[] = {
      {{640, 1136}, 1.0f, {640, 1136}},
      {{540, 960}, 540.0f / 640.0f, {640, 960 * 640.0f / 540.0f}},  // taller than 640:1136 fits the width
      {{1125, 2436}, 1125.0f / 640.0f, {640, 2436 * 640.0f / 1125.0f}},
      {{1536, 2048}, 2048.0f / 1136.0f, {1536 * 1136.0f / 2048.0f, 1136}},  // a tablet fits the height
  };
  for (const Case& c : cases) {
    // The scale is the smaller of the two ratios. For 1536 x 2048 they are 2.4 across and about
    // 1.80 up, so the height decides and about 852 units are visible across.
    const float scale = UICanvas::FitScale(c.screen, {640, 1136});
    EXPECT_FLOAT_EQ(scale, c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(c.screen.x / scale, c.visible.x, 0.01f);
    EXPECT_NEAR(c.screen.y / scale, c.visible.y, 0.01f);
  }
}

TEST_F(UIFixture, CanvasMapsScreenPixelsAroundTheCentre) {
  // Before :: the compiler looks for types and namespaces only, so this is engine::Screen and not
  // the fixture's Screen function.
  Screen::SetSize(1280, 2272);
  EXPECT_FLOAT_EQ(canvas->Scale(), 2.0f);
  EXPECT_EQ(canvas->ScreenToCanvas({640, 1136}), glm::vec2(0, 0));
  EXPECT_EQ(canvas->ScreenToCanvas({0, 0}), glm::vec2(-320, -568));
  EXPECT_EQ(canvas->CanvasToScreen({320, 568}), glm::vec2(1280, 2272));
}

TEST_F(UIFixture, AnchorsFollowTheParentEdgesAndPivotsPlaceTheRect) {
  UIWidget* panel = Add<UIWidget>("Panel", {0, 0}, {400, 200});
  UIWidget* topBar = Add<UIWidget>("TopBar", {0, 0}, {0, 0});
  topBar->SetPivot({0.5f, 1.0f});
  // The canvas runs from -320 to 320, so offsets of 10 and -10 leave a width of 620. The top edge
  // is at 568 and, with the pivot at the top centre, that is also the widget's y.
  topBar->SetAnchors({0, 1}, {1, 1}, {10, -60}, {-10, 0});  // stretched along the canvas top
  UIWidget* corner = Add<UIWidget>("Corner", {0, 0}, {0, 0}, &panel->GetObject());
  corner->SetPivot({0, 0});
  // The panel's bottom-right corner is at (200, -100). The offsets span x 150 to 200 and y -100 to
  // -50, and a pivot of (0, 0) puts the position at the lower left of that.
  corner->SetAnchors({1, 0}, {1, 0}, {-50, 0}, {0, 50});  // bottom-right of the panel
  // Both widgets were added with size zero, and this call gives them their real size and position.
  UISystem::Get().BuildDrawList();

  EXPECT_EQ(topBar->Size(), glm::vec2(620, 60));
  EXPECT_EQ(topBar->GetTransform().LocalPosition(), glm::vec3(0, 568, 0));
  EXPECT_EQ(corner->Size(), glm::vec2(50, 50));
  EXPECT_EQ(corner->GetTransform().LocalPosition(), glm::vec3(150, -100, 0));
  EXPECT_EQ(corner->LocalRect(), (UIRect{0, 0, 50, 50}));

  // A pivot change shows in the local rectangle at once, without another build.
  panel->SetPivot({0, 0});
  EXPECT_EQ(panel->LocalRect(), (UIRect{0, 0, 400, 200}));
}

TEST_F(UIFixture, AlphaMultipliesDownTheHierarchy) {
  UIWidget* parent = Add<UIWidget>("Parent", {0, 0}, {10, 10});
  UIWidget* child = Add<UIWidget>("Child", {0, 0}, {10, 10}, &parent->GetObject());
  parent->SetAlpha(0.5f);
  child->SetColor({1, 1, 1, 0.5f});
  // The parent's 0.5 times the child's own colour alpha of 0.5.
  EXPECT_FLOAT_EQ(child->InheritedAlpha(), 0.25f);
  EXPECT_TRUE(child->Visible());
  parent->SetAlpha(0.0f);
  EXPECT_FALSE(child->Visible());
  // Alpha goes back to full first, so the inactive parent is the one reason left for the child to
  // be hidden.
  parent->SetAlpha(1.0f);
  parent->GetObject().SetActive(false);
  EXPECT_FALSE(child->Visible());
}

TEST(ColorTagParsing, ColoursRunsAndShowsBrokenTagsAsWritten) {
  const Color white = Color::White();
  const Color red{1, 0, 0, 1};
  const Color gold{1.0f, 213 / 255.0f, 45 / 255.0f, 1};
  struct Case {
    std::string text;
    std::vector<ColoredRun> runs;
  };
  // Unclosed or non-hex tags stay in the text as written, while a [-] with nothing open vanishes
  // without leaving an empty run. The hex pairs d5 and 2d are 213 and 45, and an eight digit tag
  // carries alpha, 80 being 128.
  const Case cases[] = {
      {"[ff0000]red[-] plain", {{"red", red}, {" plain", white}}},
      {"C[ffd52d]L[ffffff]EAR!!", {{"C", white}, {"L", gold}, {"EAR!!", white}}},
      {"[ff0000red", {{"[ff0000red", white}}},
      {"a [zz0000]b[-]", {{"a [zz0000]b", white}}},
      {"[-]top\nnext", {{"top\nnext", white}}},
      {"[ff000080]half", {{"half", {1, 0, 0, 128 / 255.0f}}}},
  };
  ColorTagParser parser;  // one parser for all, as a label reuses its own
  // Some texts end with a colour still open. The next one must start from the white passed in, not
  // from what the shared parser had last.
  for (const Case& c : cases) EXPECT_EQ(parser.Parse(c.text, white), c.runs) << c.text;
}

TEST_F(UIFixture, LabelMeasuresLinesAndAlignsThem) {
  UILabel* label = Add<UILabel>("Label", {0, 0}, {0, 0});
  label->SetText("[ff0000]MAX[-]\nLv10 wide line");
  label->SetFontSize(30);
  // Brings Size up to date with the text before it is compared with the layout. The tags take no
  // width, so the first line measures just "MAX".
  label->RefreshSize();
  const UILabelLayout layout = label->Layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_GT(layout.lines[0].width, 30.0f);  // real glyph metrics, not zero
  EXPECT_GT(layout.lines[1].width, layout.lines[0].width);
  EXPECT_EQ(label->Size(), layout.textSize);
  // Run positions count from the middle of the box, so a centred line starts half its own width to
  // the left.
  EXPECT_NEAR(layout.lines[0].runs[0].x, -layout.lines[0].width / 2, 0.01f);  // centred

  label->SetAlignment(UITextAlignment::Left);
  EXPECT_FLOAT_EQ(label->Layout().lines[0].runs[0].x, -label->Size().x / 2);
  label->SetOverflow(UILabelOverflow::ShrinkContent);
  // Half the width no longer holds the longer line at size 30, so the font has to shrink.
  label->SetSize({label->Size().x / 2, label->Size().y});
  EXPECT_LT(label->Layout().fontSize, 30);
}

// What a label draws, quad by quad, to tell whether a change reached the screen.
std::string DrawnText(const UIDrawList& list) {
  std::string drawn;
  // Colour is not part of the string, so a change of colour alone would go unnoticed here.
  for (const UIQuad& quad : list.Quads()) {
    drawn += fmt::format("{}|{}|{}|{},{}-{},{};", quad.text, quad.texture, quad.fontSize, quad.corners[0].x,
                         quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
  }
  return drawn;
}

TEST_F(UIFixture, KeptLabelLayoutFollowsEveryChangeOfWhatItShows) {
  UILabel* label = Add<UILabel>("Label", {0, 0}, {0, 0});
  label->SetText("Score 1\nbest [ffd52d]12[-]");
  struct Change {
    const char* what;
    void (*apply)(UILabel&);
  };
  // The changes add up, each applied on top of those before it, so their order matters. Up to the
  // pivot the label still sizes itself to its text; the last two need the clamping rule.
  const Change changes[] = {
      {"text", [](UILabel& l) { l.SetText("Score 12345\nbest [ffd52d]12[-]"); }},
      {"font size", [](UILabel& l) { l.SetFontSize(18); }},
      {"font", [](UILabel& l) { l.SetFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); }},
      {"alignment", [](UILabel& l) { l.SetAlignment(UITextAlignment::Right); }},
      {"pivot", [](UILabel& l) { l.SetPivot({0.0f, 0.5f}); }},
      {"overflow", [](UILabel& l) {
         // Three quarters of a two-line height has room for one line. Doubling it in the next
         // change gives one and a half times the original height, enough for both lines.
         l.SetSize({l.Size().x, l.Size().y * 0.75f});
         l.SetOverflow(UILabelOverflow::ClampContent);
       }},
      {"size read by the overflow rule", [](UILabel& l) { l.SetSize({l.Size().x, l.Size().y * 2.0f}); }},
  };
  std::string before = DrawnText(UISystem::Get().BuildDrawList());
  // Two builds without a change must match, or the differences below would prove nothing.
  EXPECT_EQ(DrawnText(UISystem::Get().BuildDrawList()), before);  // unchanged, drawn the same
  for (const Change& change : changes) {
    change.apply(*label);
    const std::string after = DrawnText(UISystem::Get().BuildDrawList());
    EXPECT_NE(after, before) << change.what;
    // While the label resizes freely, its size has to have followed the change as well.
    if (label->Overflow() == UILabelOverflow::ResizeFreely) {
      EXPECT_EQ(label->Size(), label->Layout().textSize) << change.what;
    }
    before = after;
  }
  EXPECT_EQ(label->Layout().lines.size(), 2u);  // clamped to one line, then room for both again
}

TEST_F(UIFixture, DrawListKeepsALabelsTextWhenItChangesBeforeTheDraw) {
  UILabel* label = Add<UILabel>("Label", {0, 0}, {0, 0});
  label->SetText("a text longer than any short string buffer");
  const UIDrawList& list = UISystem::Get().BuildDrawList();
  // A quad that merely pointed at the label's string would now show the new text or read freed
  // memory, so the list must hold its own copy. The long text matters because short strings may
  // sit inside the string object itself.
  label->SetText("replaced by an immediate-mode panel between build and draw");
  ASSERT_EQ(list.Quads().size(), 1u);
  EXPECT_EQ(list.Quads()[0].text, "a text longer than any short string buffer");
  EXPECT_EQ(UISystem::Get().BuildDrawList().Quads()[0].text, label->Text());
}
