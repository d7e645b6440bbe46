/*
 * Renders UI, immediate GUI, debug lines and UI models offscreen and checks the pixels that come
 * out. Most tests build widgets under the fixture's canvas, call RenderFrame() to advance one
 * frame and store its image, then probe that image in canvas units through At() and Count().
 * Others read the device's image themselves, because their coordinates are screen pixels. Two
 * tests pass a hand-made frame straight to a device, without going through the canvas. Batches and
 * draw calls are compared as well, since the UI should cost one call per batch.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/DebugLines.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayers.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "support/OffscreenRender.h"
#include "support/RenderScene.h"

namespace {

using engine::Color;
using engine::Object;
using testing_support::Brightness;
using testing_support::Near;

// A 320 x 568 screen: half a pixel per canvas unit, the canvas origin at (160, 284).
class UiPassTest : public testing_support::RenderScene {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 568;

  // UseOffscreenDevice() can skip the test, but a skip inside a called function only leaves that
  // function. The IsSkipped() check stops the rest of the set-up from running without a device.
  void SetUp() override {
    RenderScene::SetUp();
    UseOffscreenDevice();
    if (IsSkipped()) return;
    engine::Screen::SetSize(kWidth, kHeight);
    camera = AddCamera();
    canvas = Object::Create("Canvas")->AddComponent<engine::UICanvas>();
  }

  // Creates an object with a widget of type W under the given parent, or under the canvas when
  // parent is null. The object is parented before its position is set, so position counts in the
  // parent's units.
  template <typename W>
  W* Add(const std::string& name, glm::vec2 position, glm::vec2 size, int depth = 0, Object* parent = nullptr) {
    Object* object = Object::Create(name);
    object->GetTransform().SetParent(&(parent ? *parent : canvas->GetObject()).GetTransform(), false);
    object->GetTransform().SetLocalPosition({position, 0.0f});
    W* widget = object->AddComponent<W>();
    widget->SetSize(size);
    widget->SetDepth(depth);
    return widget;
  }

  // Uses the plain white sprite, so the colour set here is the colour expected in the pixels.
  engine::UISprite* Sprite(glm::vec2 position, glm::vec2 size, Color color, int depth = 0) {
    auto* sprite = Add<engine::UISprite>("Sprite", position, size, depth);
    sprite->SetSpriteName("white");
    sprite->SetColor(color);
    return sprite;
  }

  // At() and Count() read the image stored here, so a test must call this after its last change
  // and before it probes.
  void RenderFrame() {
    AdvanceFrames(1);
    image = Renderer().Device().ReadLastFrame();
  }

  // The rendered frame's pixel at a canvas point.
  Color At(glm::vec2 canvasPoint) const {
    // Canvas y runs up from the centre while image rows run down from the top. For example (200,
    // 300) becomes screen (260, 434), which is image row 568 - 1 - 434 = 133.
    const glm::vec2 screen = canvasPoint * 0.5f + glm::vec2(kWidth, kHeight) * 0.5f;
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }

  // Pixels of the last frame inside a canvas rectangle passing the test.
  template <typename Test>
  int Count(glm::vec2 low, glm::vec2 high, Test test) const {
    int count = 0;
    // A step of 2 canvas units is one pixel, so each pixel in the rectangle is tested once. The
    // high edge is excluded.
    for (float y = low.y; y < high.y; y += 2.0f) {
      for (float x = low.x; x < high.x; x += 2.0f) count += test(At({x, y})) ? 1 : 0;
    }
    return count;
  }

  Object* camera = nullptr;
  engine::UICanvas* canvas = nullptr;
  engine::Image image;
};

TEST_F(UiPassTest, AtlasSpriteAppearsAtItsPlaceInItsColour) {
  Sprite({200, 300}, {100, 100}, {1, 0, 0, 1});
  Sprite({-200, -300}, {100, 100}, {0, 1, 0, 0.5f});
  RenderFrame();
  EXPECT_TRUE(Near(At({200, 300}), {1, 0, 0, 1}));
  // The sprite is 100 wide around x = 200 and so spans 150 to 250: the probe at 240 lies 5 pixels
  // inside the edge, the one at 260 lies 5 pixels outside.
  EXPECT_TRUE(Near(At({240, 340}), {1, 0, 0, 1})) << "filled to its corner";
  EXPECT_TRUE(Near(At({260, 300}), Color::Black())) << "nothing past its edge";
  EXPECT_TRUE(Near(At({-200, -300}), {0, 0.5f, 0, 1})) << "half alpha over black";
  EXPECT_TRUE(Near(At({0, 0}), Color::Black()));
}

TEST_F(UiPassTest, PanelOfHigherDepthCoversTheOneBelowAndBlendsByItsAlpha) {
  Sprite({0, 0}, {300, 300}, {0, 1, 0, 1}, 2);
  Sprite({100, 0}, {300, 300}, {0, 0, 1, 1}, 5);
  // This sprite covers x from -150 to -50, where only the green one lies beneath it. Half white
  // over green gives 0.5 red, 1 green and 0.5 blue.
  Sprite({-100, 0}, {100, 100}, {1, 1, 1, 0.5f}, 9);
  RenderFrame();
  EXPECT_TRUE(Near(At({-100, -100}), {0, 1, 0, 1}));
  EXPECT_TRUE(Near(At({50, -100}), {0, 0, 1, 1})) << "depth 5 over depth 2";
  EXPECT_TRUE(Near(At({-100, 0}), {0.5f, 1, 0.5f, 1})) << "translucent white over green";
}

TEST_F(UiPassTest, LabelTextIsDrawnSharpInItsColoursInsideItsRectangle) {
  auto* label = Add<engine::UILabel>("Label", {0, 0}, {10, 10});
  label->SetText("HELLO [ff0000]RED[-]");
  label->SetFontSize(80);
  RenderFrame();
  // The size is read after the frame because the label's rectangle follows its text. The 10 by 10
  // passed to Add() would hold 25 samples, fewer than the white and red counts below need
  // together.
  const glm::vec2 size = label->Size();
  const glm::vec2 low = -size * 0.5f;
  const glm::vec2 high = size * 0.5f;
  const auto white = [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; };
  const auto red = [](const Color& c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; };
  const auto lit = [](const Color& c) { return Brightness(c) > 0.1f; };
  EXPECT_GT(Count(low, high, white), 20) << "full-coverage glyph pixels: not blurred";
  EXPECT_GT(Count(low, high, red), 10) << "the tagged run";
  // The probed strip starts 4 units, or 2 pixels, below the rectangle and reaches 60 units down,
  // so glyph edges that touch the border do not count.
  EXPECT_EQ(Count(low - glm::vec2(0, 60), glm::vec2(high.x, low.y - 4), lit), 0) << "nothing below the line";
  EXPECT_EQ(Count(glm::vec2(high.x + 4, low.y), high + glm::vec2(80, 0), lit), 0) << "nothing past its end";
}

// Text beyond ASCII: the minus sign is a bar, ideographs are inked through their middle, and a
// character with no glyph is an empty box (warned once), so neither draws as the other.
TEST_F(UiPassTest, MinusSignAndIdeographsDrawTheirGlyphsAndAMissingOneABox) {
  const auto label = [&](const char* text, float y) {
    auto* made = Add<engine::UILabel>("Label", {0, y}, {10, 10});
    made->SetText(text);
    made->SetFontSize(80);
    return made;
  };
  auto* minus = label("-", 300);
  auto* ideographs = label("OK", 0);
  auto* boxes = label("\U0010FFFD\U0010FFFD", -300);
  // The capture starts after the texts are set, so the counts at the end cover what is logged
  // while the three frames render.
  engine::LogCapture capture;
  RenderFrame();
  // Characters new to a size already baked, as when a screen's text changes.
  minus->SetText("\u2212");
  ideographs->SetText("\u786E\u5B9A");
  RenderFrame();
  // The pixel checks below see only this second frame after the change, as each RenderFrame()
  // replaces the stored image.
  RenderFrame();
  const auto lit = [](const Color& c) { return Brightness(c) > 0.5f; };
  // The label's local position serves as the centre in canvas units, which holds because these
  // labels sit directly under the canvas.
  const auto rectangle = [](const engine::UILabel* l) {
    const glm::vec2 middle(l->GetTransform().LocalPosition());
    return std::pair{middle - l->Size() * 0.5f, middle + l->Size() * 0.5f};
  };
  // Lit pixels in the middle two fifths of each of the label's two character cells.
  const auto middles = [&](const engine::UILabel* l) {
    const auto [low, high] = rectangle(l);
    // Splits the label evenly in two, so it suits only texts of two characters of equal width.
    const glm::vec2 cell((high.x - low.x) / 2.0f, high.y - low.y);
    int count = 0;
    for (int i = 0; i < 2; ++i) {
      const glm::vec2 corner(low.x + cell.x * i, low.y);
      count += Count(corner + cell * 0.3f, corner + cell * 0.7f, lit);
    }
    return count;
  };
  const auto [minusLow, minusHigh] = rectangle(minus);
  int rows = 0;
  // Each call covers a strip one unit high, which is a single row of samples, and adds 1 if any
  // pixel in that row is lit.
  for (float y = minusLow.y; y < minusHigh.y; y += 2.0f) rows += Count({minusLow.x, y}, {minusHigh.x, y + 1.0f}, lit) > 0;
  const auto [boxLow, boxHigh] = rectangle(boxes);
  EXPECT_GT(rows, 0) << "the minus sign is drawn";
  // Half the height in canvas units is the number of pixel rows. A label 80 units high has 40
  // rows, so fewer than 8 of them may be lit.
  EXPECT_LT(rows, static_cast<int>(minus->Size().y / 2.0f * 0.2f)) << "as a bar, not a box";
  EXPECT_GT(middles(ideographs), 40) << "strokes through the middle of each ideograph";
  EXPECT_GT(Count(boxLow, boxHigh, lit), 40) << "the box is drawn";
  // The outline lies outside the middle part of each cell, so one lit pixel there would mean a
  // filled box or some other glyph.
  EXPECT_EQ(middles(boxes), 0) << "and is hollow";
  EXPECT_EQ(capture.Count("no glyph for U+10FFFD"), 1);
  // The character occurs twice and is drawn in several frames, yet is reported once. This broader
  // count also shows that the minus sign and the ideographs were not reported as missing.
  EXPECT_EQ(capture.Count("no glyph"), 1);
}

// Works on a draw list passed directly to the device, so the coordinates are pixels of the
// offscreen frame and not canvas units.
TEST_F(UiPassTest, ClipRectangleCutsTheQuad) {
  engine::UIDrawList list;
  engine::UIQuad quad;
  quad.texture = "UI/atlas.png";
  quad.corners = {glm::vec2{10, 10}, {10, 50}, {50, 50}, {50, 10}};
  const auto atlas = engine::UIAtlas::Load(engine::UISprite::kDefaultAtlas);
  ASSERT_NE(atlas, nullptr);
  const engine::UISpriteInfo* white = atlas->Find("white");
  ASSERT_NE(white, nullptr);
  const glm::vec2 middle(white->x + white->width / 2, white->y + white->height / 2);
  // All four corners sample the middle of the white sprite, so the quad is evenly white and any
  // dark pixel comes from clipping.
  quad.uvs.fill(middle / glm::vec2(atlas->ImageSize()));
  // The clip ends at x = 30 while the quad runs from 10 to 50. That is why the probes sit at 29
  // and 31.
  quad.clip = {0, 0, 30, 64};
  list.Add(quad);
  quad.corners = {glm::vec2{54, 10}, {54, 50}, {60, 50}, {60, 10}};
  // A default clip is an empty rectangle and does not mean "unclipped", so this quad must vanish.
  quad.clip = {};
  list.Add(quad);
  engine::RenderFrame frame = testing_support::OffscreenRender::Frame();
  // The frame only points at the list, which has to outlive the Render() call.
  frame.ui = &list;
  engine::RenderDevice& device = testing_support::OffscreenRender::Device();
  device.Render(frame);
  const engine::Image image = device.ReadLastFrame();
  // Quad coordinates count y from the bottom and image rows from the top, so y is flipped.
  const auto at = [&](int x, int y) { return image.At(x, image.height - 1 - y); };
  EXPECT_TRUE(Near(at(20, 30), Color::White()));
  EXPECT_TRUE(Near(at(29, 30), Color::White()));
  EXPECT_TRUE(Near(at(31, 30), Color::Black())) << "cut at the clip's right edge";
  EXPECT_TRUE(Near(at(57, 30), Color::Black())) << "an empty clip shows nothing";
  EXPECT_EQ(device.LastFrameStats().drawCalls, 1) << "the empty-clip batch costs no call";
}

// Draws one box, one label and one texture that is not in the assets. The rectangles are x, y,
// width and height in pixels, so the box covers 20 to 140 across and 20 to 80 down, and the test
// probes its middle at (80, 50).
class GuiPanel : public engine::Component {
 public:
  void OnGUI() override {
    engine::ImmediateGui::Box({20, 20, 120, 60}, "");
    engine::GuiStyle style;
    style.fontSize = 30;
    style.textColor = engine::Color::Black();
    engine::ImmediateGui::Label({20, 100, 200, 40}, "GUI", style);
    engine::ImmediateGui::DrawTexture({180, 20, 100, 60}, "ZeltoSdk/ToastBg");
  }
};

TEST_F(UiPassTest, ImmediateGuiBoxesLabelsAndStandInTexturesAppear) {
  // On a white background a translucent dark box ends up between black and white, which the two
  // brightness limits check.
  camera->GetComponent<engine::Camera>()->SetBackgroundColor(Color::White());
  Object::Create("Panel")->AddComponent<GuiPanel>();
  engine::LogCapture capture;
  // Several frames ask for the missing texture again and again, so a single warning shows that it
  // is not repeated.
  AdvanceFrames(3);
  const engine::Image image = Renderer().Device().ReadLastFrame();
  // GUI rectangles count from the top left.
  const Color box = image.At(80, 50);
  EXPECT_LT(Brightness(box), 0.5f) << "a dark translucent box";
  EXPECT_GT(Brightness(box), 0.1f) << "the white shows through";
  EXPECT_TRUE(Near(image.At(21, 21), Color::White(), 0.2f)) << "its corner is rounded off";
  EXPECT_LT(Brightness(image.At(230, 50)), 0.5f) << "the missing texture is a dark box";
  EXPECT_EQ(capture.Count("GUI texture \"ZeltoSdk/ToastBg\" is not in the assets"), 1) << "warned once";
  int dark = 0;
  for (int y = 100; y < 140; ++y) {
    for (int x = 20; x < 120; ++x) dark += Brightness(image.At(x, y)) < 0.5f ? 1 : 0;
  }
  EXPECT_GT(dark, 30) << "the label's black text";
}

TEST_F(UiPassTest, DebugLineIsDrawnWithTheMainCamera) {
  // The line runs along x through the world origin, which the camera sees at the centre of the
  // screen.
  engine::DebugLines::Add({-2, 0, 0}, {2, 0, 0}, {1, 0, 0, 1}, 1.0f);
  AdvanceFrames(1);
  const engine::Image image = Renderer().Device().ReadLastFrame();
  int red = 0;
  // Looks at five rows around the middle, so the line may land a pixel or two off centre.
  for (int y = kHeight / 2 - 2; y <= kHeight / 2 + 2; ++y) red += image.At(kWidth / 2, y).r > 0.8f ? 1 : 0;
  EXPECT_GE(red, 1);
  EXPECT_LT(Brightness(image.At(kWidth / 2, kHeight / 2 - 40)), 0.1f);
  // The lines are kept behind static calls and not in the fixture, so they are cleared to keep
  // them out of later tests.
  engine::DebugLines::Clear();
}

// Sprites in two atlas runs, labels of two sizes and a panel: every batch is one call.
TEST_F(UiPassTest, DrawCallsOfAScreenAreItsBatchesPlusTheScene) {
  AddBox({1, 1, 1, 1});
  // With the canvas off, the frame gives the number of calls the scene alone costs; the UI's share
  // is measured against it.
  canvas->GetObject().SetActive(false);
  AdvanceFrames(1);
  const int scene = Renderer().LastStats().drawCalls;
  canvas->GetObject().SetActive(true);
  Sprite({0, 0}, {600, 1000}, {0.2f, 0.3f, 0.5f, 1}, 0);
  for (int row = 0; row < 3; ++row) {
    auto* button = Add<engine::UISprite>("Button", {0, 300.0f - row * 220.0f}, {400, 140}, 1);
    button->SetSpriteName("btn_green");
    button->SetType(engine::UISpriteType::Sliced);
    // The caption is parented to its button, so {0, 0} centres it there. Depths 0, 1 and 2 put the
    // background first, then all buttons, then all captions, which lets each kind form one
    // unbroken run.
    auto* label = Add<engine::UILabel>("Caption", {0, 0}, {10, 10}, 2, &button->GetObject());
    label->SetText(row == 0 ? "[ffd040]PLAY[-]" : "Shop");
    label->SetFontSize(row == 0 ? 60 : 40);
  }
  AdvanceFrames(1);
  const std::size_t batches = engine::UISystem::Get().DrawList().BatchCount();
  // Four sprites and three labels make only two batches: neither the sliced type, nor the two font
  // sizes, nor the colour tag starts a new one.
  EXPECT_EQ(batches, 2u) << "atlas sprites, then every label in one font";
  EXPECT_EQ(Renderer().LastStats().drawCalls, scene + static_cast<int>(batches));
}

// A model on the UI layer sits on its panel: over it, under a panel of higher depth, and not
// drawn by the scene's camera.
TEST_F(UiPassTest, UiModelDrawsOverItsPanelAndUnderHigherPanels) {
  Sprite({0, 0}, {500, 500}, {0, 0, 1, 1}, 1);
  auto* panel = Add<engine::UIWidget>("Panel", {0, 0}, {10, 10}, 1);
  // This sprite covers x from 100 to 200, so the probe at 120 tests its order against the model,
  // while the one at -200 is outside it.
  Sprite({150, 0}, {100, 500}, {0, 1, 0, 1}, 3);
  Object* model = AddFromJson({{"name", "Model"},
                               {"layer", engine::UI_3_D},
                               {"scale", {300, 300, 300}},
                               {"components", {{{"type", "MeshRenderer"},
                                                {"mesh", "Box"},
                                                {"material", {{"shader", "Unlit"}, {"_Color", {1, 1, 0}}}}}}}});
  // The model has no depth of its own; its place in the order comes from the depth-1 panel it
  // hangs under.
  model->GetTransform().SetParent(&panel->GetObject().GetTransform(), false);
  RenderFrame();
  EXPECT_TRUE(Near(At({0, 0}), {1, 1, 0, 1})) << "over its own panel's depth";
  EXPECT_TRUE(Near(At({-200, 0}), {0, 0, 1, 1})) << "the panel past the model";
  EXPECT_TRUE(Near(At({120, 0}), {0, 1, 0, 1})) << "under the depth-3 panel";
  // UI models go into their own list, so the model must show up in uiModels and not among the
  // scene's items.
  EXPECT_TRUE(Renderer().LastFrame().items.empty()) << "the scene camera never sees it";
  EXPECT_EQ(Renderer().LastFrame().uiModels.size(), 1u);
}

// Models in the UI are seen as the world cameras see the world, looking along +z: of two boxes
// one behind the other, the one at the canvas's -z is in front.
TEST_F(UiPassTest, UiModelIsSeenLookingAlongTheCanvasZ) {
  auto* panel = Add<engine::UIWidget>("Panel", {0, 0}, {10, 10}, 1);
  const auto addBox = [&](float z, const nlohmann::json& color) {
    Object* box = AddFromJson({{"name", "Box"},
                               {"layer", engine::UI_3_D},
                               {"scale", {200, 200, 200}},
                               {"components", {{{"type", "MeshRenderer"},
                                                {"mesh", "Box"},
                                                {"material", {{"shader", "Unlit"}, {"_Color", color}}}}}}});
    box->GetTransform().SetParent(&panel->GetObject().GetTransform(), false);
    box->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
  };
  // The front box is added first. If the boxes were simply painted in the order they were added,
  // green would end up on top and the check would fail.
  addBox(-300.0f, {1, 0, 0});
  addBox(300.0f, {0, 1, 0});
  RenderFrame();
  EXPECT_TRUE(Near(At({0, 0}), {1, 0, 0, 1}));
}

TEST(UiPassNullDeviceTest, UiGuiAndLinesCountForNothing) {
  auto device = engine::CreateNullRenderDevice();
  engine::UIDrawList list;
  list.Add({});
  const std::vector<engine::DebugLine> lines(2);
  engine::RenderFrame frame;
  frame.width = 64;
  frame.height = 64;
  frame.ui = &list;
  frame.gui = &list;
  // The frame holds pointers to the list and the lines, so both locals must live until Render()
  // returns. The same list serves as ui and gui.
  frame.lines = &lines;
  frame.uiModels.resize(1);
  device->Render(frame);
  EXPECT_EQ(device->LastFrameStats().drawCalls, 0);
}

}  // namespace
