/*
 * Drives widgets the way a player and a renderer would and checks what is drawn, clicked and
 * moved. Pointer events are queued on UISystem and take effect when a frame is advanced, while
 * draw lists are built on request. The scroll and tween fixtures extend UIFixture with a paged
 * viewport and a moving widget, and collect callbacks in counters that the tests read after time
 * has passed.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/PathTween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenAlpha.h"
#include "engine/ui/UITweenPosition.h"

using namespace engine;

TEST_F(UIFixture, MissingSpriteWarnsOnceAndDrawsNothing) {
  UISprite* sprite = Add<UISprite>("Icon", {0, 0}, {64, 64});
  sprite->SetSpriteName("icon_nope");
  // Frames as a renderer draws them; a headless frame builds no draw list.
  const auto drawFrames = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      AdvanceFrames(1);
      UISystem::Get().RebuildDrawList();
    }
  };
  LogCapture capture;
  drawFrames(3);
  EXPECT_EQ(capture.CountAt(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.Contains("UISprite Icon: sprite \"icon_nope\" is not in the atlas UI/atlas"));
  EXPECT_TRUE(UISystem::Get().DrawList().Quads().empty());

  sprite->SetSpriteName("icon_key");
  drawFrames(1);
  ASSERT_EQ(UISystem::Get().DrawList().Quads().size(), 1u);
  // A 64 unit sprite at the screen centre (320, 568) starts 32 to the left and below, at (288,
  // 536).
  EXPECT_EQ(UISystem::Get().DrawList().Quads()[0].corners[0], glm::vec2(288, 536));

  sprite->SetAtlasPath("UI/no_atlas");  // looked up once, not again every frame
  drawFrames(3);
  // One capture serves the whole test, so this counts errors since its start. Three frames with
  // the missing atlas may log just one.
  EXPECT_EQ(capture.CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(UISystem::Get().DrawList().Quads().empty());
}

TEST_F(UIFixture, FilledSpriteDrawsItsShare) {
  UISprite* bar = Add<UISprite>("Bar", {0, 0}, {200, 20});
  bar->SetSpriteName("bar_fill");
  bar->SetType(UISpriteType::Filled);
  bar->SetFillAmount(0.25f);
  // The quad is copied, since the list is built again further down. A quarter of the 200 unit
  // width gives 50 between opposite corners.
  const UIQuad quad = UISystem::Get().BuildDrawList().Quads().at(0);
  EXPECT_FLOAT_EQ(quad.corners[2].x - quad.corners[0].x, 50.0f);
  bar->SetFillDirection(UIFillDirection::Radial360);
  EXPECT_EQ(UISystem::Get().BuildDrawList().Quads().size(), 1u);
  // An empty bar must give no quad at all, not one of zero width.
  bar->SetFillAmount(0.0f);
  EXPECT_TRUE(UISystem::Get().BuildDrawList().Quads().empty());
}

TEST_F(UIFixture, ButtonClicksOncePerTapEvenWhenItLooksDisabled) {
  UISprite* sprite = Add<UISprite>("Button", {0, 0}, {200, 100});
  sprite->SetSpriteName("btn_green");
  UIButton* button = sprite->GetObject().AddComponent<UIButton>();
  int clicks = 0;
  button->OnClick.Add([&] { ++clicks; });
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);

  // Disabling changes the look alone: the sprite turns grey, yet the tap below still raises the
  // count to 2.
  button->SetIsEnabled(false);
  EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Tap({10, 10});
  EXPECT_EQ(clicks, 2);

  Tap({300, 300});  // beside it
  // Pressed on the button but released 300 units above it, where its top edge is at 50.
  UISystem::Get().InjectPointer({UIPointerPhase::Down, Screen({0, 0})});
  UISystem::Get().InjectPointer({UIPointerPhase::Up, Screen({0, 300})});  // released elsewhere
  AdvanceFrames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIFixture, ButtonShowsHoverAndPressedLooks) {
  UISprite* sprite = Add<UISprite>("Button", {0, 0}, {200, 100});
  UIButton* button = sprite->GetObject().AddComponent<UIButton>();
  button->SetHoverColor({0, 1, 0, 1});
  button->SetPressedColor({1, 1, 1, 0.5f});
  button->SetPressedSprite("btn_off");
  button->SetNormalSprite("btn_on");
  // A move without a press gives the hover look, and the press that follows replaces it.
  UISystem::Get().InjectPointer({UIPointerPhase::Move, Screen({0, 0})});
  AdvanceFrames(1);
  EXPECT_EQ(sprite->GetColor(), (Color{0, 1, 0, 1}));
  UISystem::Get().InjectPointer({UIPointerPhase::Down, Screen({0, 0})});
  AdvanceFrames(1);
  EXPECT_EQ(button->State(), UIButtonState::Pressed);
  EXPECT_EQ(sprite->GetColor(), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(sprite->SpriteName(), "btn_off");
  // The release must bring the normal sprite back, not leave the pressed one showing.
  UISystem::Get().InjectPointer({UIPointerPhase::Up, Screen({0, 0})});
  AdvanceFrames(1);
  EXPECT_EQ(sprite->SpriteName(), "btn_on");
}

TEST_F(UIFixture, TapGoesToTheTopmostWidgetSoABlockerSwallowsIt) {
  UISprite* sprite = Add<UISprite>("Button", {0, 0}, {200, 100});
  int clicks = 0;
  sprite->GetObject().AddComponent<UIButton>()->OnClick.Add([&] { ++clicks; });
  UIWidget* blocker = Add<UIWidget>("Blocker", {0, 0}, {640, 1136});
  // The blocker has no button of its own. Taking input at a higher depth is enough to keep the tap
  // from the button below.
  blocker->SetTakesInput(true);
  blocker->SetDepth(10);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // An inactive widget no longer takes part, so the same tap gets through.
  blocker->GetObject().SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  blocker->GetObject().SetActive(true);
  blocker->SetDepth(-1);  // under the button now
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
}

// Three pages sit side by side at x 0, 400 and 800 inside a 400 wide viewport. Showing page i
// means moving the content to -400 * i. The pages share one click counter, so a test sees that a
// page was clicked but not which.
class ScrollFixture : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    UIWidget* viewport = Add<UIWidget>("Pages", {0, 0}, {400, 300});
    scroll = viewport->GetObject().AddComponent<UIScrollView>();
    Object* content = Object::Create("Content");
    content->GetTransform().SetParent(&viewport->GetTransform(), false);
    for (int i = 0; i < 3; ++i) {
      UISprite* page = Add<UISprite>("Page", {i * 400.0f, 0}, {380, 280}, content);
      page->GetObject().AddComponent<UIButton>()->OnClick.Add([this] { ++pageClicks; });
    }
    scroll->OnSnapped.Add([this](int index) { snaps.push_back(index); });
  }
  float ContentX() const { return scroll->Content()->LocalPosition().x; }

  UIScrollView* scroll = nullptr;
  std::vector<int> snaps;
  int pageClicks = 0;
};

TEST_F(ScrollFixture, DragSnapsToTheNearestPageWithoutClicking) {
  auto& ui = UISystem::Get();
  ui.InjectPointer({UIPointerPhase::Down, Screen({0, 0})});
  ui.InjectPointer({UIPointerPhase::Move, Screen({-150, 0})});
  ui.InjectPointer({UIPointerPhase::Move, Screen({-260, 5})});
  AdvanceFrames(1);
  // The content follows the pointer one to one along x, and the 5 units of vertical drift do not
  // matter.
  EXPECT_FLOAT_EQ(ContentX(), -260.0f);
  ui.InjectPointer({UIPointerPhase::Up, Screen({-260, 5})});
  // From -260 the second page is 140 away at -400 and the first is 260 away at 0, so the second
  // wins. Half a second is enough for the glide to end.
  Advance(0.5);
  EXPECT_FLOAT_EQ(ContentX(), -400.0f);
  EXPECT_EQ(snaps, std::vector<int>{1});
  // The press began on a page button, but a drag must cancel its click.
  EXPECT_EQ(pageClicks, 0);
  Tap({0, 0});
  EXPECT_EQ(pageClicks, 1);  // a still tap still reaches the page
}

TEST_F(ScrollFixture, SnapsOnRequestAndRefusesMissingChildren) {
  // With false as second argument the content jumps at once, so x is 2 * -400 = -800 before a
  // frame has run.
  scroll->SnapTo(2, false);
  EXPECT_FLOAT_EQ(ContentX(), -800.0f);
  EXPECT_EQ(scroll->SnappedChild(), 2);
  LogCapture capture;
  // Valid indices are 0 to 2. A refused request returns false, warns once and adds nothing to the
  // snaps.
  EXPECT_FALSE(scroll->SnapTo(3));
  EXPECT_EQ(capture.CountAt(LogLevel::Warning), 1);
  EXPECT_EQ(snaps, std::vector<int>{2});
}

TEST_F(ScrollFixture, ClipsPagesToTheViewport) {
  const UIDrawList& list = UISystem::Get().BuildDrawList();
  ASSERT_EQ(list.Quads().size(), 0u);  // pages without sprite names draw nothing
  // Child 0 of the viewport is Content and its child 1 is the second page. That page starts at
  // canvas x 400 - 190 = 210, beyond the viewport's right edge at 200, yet its quad is still
  // listed and left to the clip rectangle. The clip begins at 320 - 200 = 120 and 568 - 150 = 418.
  scroll->GetObject().GetTransform().GetChild(0).GetChild(1).GetObject().GetComponent<UISprite>()->SetSpriteName("white");
  EXPECT_EQ(UISystem::Get().BuildDrawList().Quads().at(0).clip, (UIRect{120, 418, 400, 300}));
}

// The tween runs from x 0 to 100 in one second, so X() reads as the percentage played. The moving
// object carries a widget because the alpha test fades it.
class TweenFixture : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    object = &Add<UIWidget>("Moving", {0, 0}, {10, 10})->GetObject();
    tween = object->AddComponent<UITweenPosition>();
    tween->SetFrom({0, 0, 0});
    tween->SetTo({100, 0, 0});
    tween->SetDuration(1.0f);
    tween->OnFinished.Add([this] { ++finished; });
  }
  float X() const { return object->GetTransform().LocalPosition().x; }

  Object* object = nullptr;
  UITweenPosition* tween = nullptr;
  int finished = 0;
};

TEST_F(TweenFixture, PlaysForwardAfterItsDelayAndFinishesOnce) {
  tween->SetDelay(0.5f);
  tween->PlayForward();
  // The first half second is used up by the delay, the next brings x to 50, and the last second
  // runs past the end and must stop at 100.
  Advance(0.5);
  EXPECT_NEAR(X(), 0.0f, 0.01f);
  Advance(0.5);
  EXPECT_NEAR(X(), 50.0f, 0.01f);
  Advance(1.0);
  EXPECT_FLOAT_EQ(X(), 100.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(TweenFixture, ReversesResetsAndFollowsItsCurve) {
  tween->PlayForward();
  Advance(0.25);
  tween->PlayReverse();
  // Going back takes the 0.25 s already played, so 0.3 s passes the start. Reaching the start
  // counts as finishing just as reaching the end does.
  Advance(0.3);
  EXPECT_NEAR(X(), 0.0f, 0.01f);
  EXPECT_EQ(finished, 1);

  tween->SetCurve(AnimationCurve::Linear(0, 0, 1, 2));
  tween->PlayForward();
  // The curve climbs to 2 over the duration, so at 0.25 s it gives 0.5 and x is 50 instead of 25.
  Advance(0.25);
  EXPECT_NEAR(X(), 50.0f, 0.01f);  // a curve past 1 overshoots the end
  // The reset moves the object at once, without waiting for a frame.
  tween->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(tween->Factor(), 0.0f);
}

TEST_F(TweenFixture, IgnoresTimeScaleOnlyWhenAsked) {
  Time::SetTimeScale(0.0f);
  tween->PlayForward();
  Advance(0.5);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  // The tween was held at 0 by the stopped clock and now starts to move on unscaled time.
  tween->SetIgnoreTimeScale(true);
  Advance(0.5);
  EXPECT_NEAR(X(), 50.0f, 0.01f);
  // The time scale is global and is put back so that it does not outlast the test.
  Time::SetTimeScale(1.0f);
}

TEST_F(TweenFixture, AlphaTweenFadesTheWidget) {
  // Fades from the widget's alpha of 1 to 0 over half a second, so 0.25 s leaves 0.5. At 0 the
  // widget also counts as not visible.
  UITweenAlpha& fade = BeginTween<UITweenAlpha>(*object, 0.5f, 0.0f);
  Advance(0.25);
  EXPECT_NEAR(object->GetComponent<UIWidget>()->Alpha(), 0.5f, 0.01f);
  Advance(0.25);
  EXPECT_FALSE(object->GetComponent<UIWidget>()->Visible());
  EXPECT_FALSE(fade.IsPlaying());
}

TEST_F(UIFixture, PathTweenPassesItsPointsAndLoops) {
  Object* hand = Object::Create("Hand");
  PathTween* path = hand->AddComponent<PathTween>();
  path->SetPath({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, 2.0f);
  EXPECT_EQ(path->PointAt(0.0f), glm::vec3(0, 0, 0));
  EXPECT_EQ(path->PointAt(1.0f), glm::vec3(100, 100, 0));
  // Half way along the path need not hit the corner exactly, so up to 8 units off is accepted.
  EXPECT_NEAR(glm::length(path->PointAt(0.5f) - glm::vec3(100, 0, 0)), 0.0f, 8.0f);
  Advance(1.0);
  const glm::vec3 halfway = hand->GetTransform().LocalPosition();
  // Two seconds are one full round, so the hand must be back where it was.
  Advance(2.0);
  EXPECT_NEAR(glm::length(hand->GetTransform().LocalPosition() - halfway), 0.0f, 0.01f);
}

TEST_F(UIFixture, ScreenLayoutBatchesByTexture) {
  UISprite* panel = Add<UISprite>("Panel", {0, 0}, {600, 900});
  panel->SetSpriteName("panel_bg");
  panel->SetType(UISpriteType::Sliced);
  for (int i = 0; i < 6; ++i) {
    UISprite* button = Add<UISprite>("Button", {0, -300.0f + i * 100}, {300, 80}, &panel->GetObject());
    button->SetSpriteName("btn_green");
    button->SetDepth(1);
    UILabel* label = Add<UILabel>("Text", {0, 0}, {0, 0}, &button->GetObject());
    label->SetText("[ffd52d]+" + std::to_string(i * 10));
    label->SetDepth(2);
  }
  const UIDrawList& list = UISystem::Get().BuildDrawList();
  // A sliced panel takes nine quads, each button sprite one, and each label one, as its text is a
  // single coloured run.
  EXPECT_EQ(list.Quads().size(), 9u + 6u + 6u);
  EXPECT_EQ(list.BatchCount(), 2u);  // every sprite, then every glyph run
  // The drawing order was panel, buttons, labels, with the first two sharing a texture. It becomes
  // buttons, labels, panel, so the atlas texture is needed twice with text between.
  panel->SetDepth(3);                // the panel now covers the text: a third batch
  EXPECT_EQ(UISystem::Get().BuildDrawList().BatchCount(), 3u);
}
