/*
 * Feeds made-up SDL events through the offscreen window and checks what the input state and the
 * window's notifications make of them. Each helper fills one kind of event, and Push queues it and
 * pumps at once, so its effect can be checked on the next line. The input state outlives a single
 * test, which is why it is reset before and after each one.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/OffscreenRender.h"

namespace {

using engine::Input;
using testing_support::OffscreenRender;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }

  static void Push(SDL_Event event) {
    SDL_PushEvent(&event);
    OffscreenRender::Window().PumpEvents();
  }
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, unlike the whole pixels of
  // mouse events.
  static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  }
  static void WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    Push(event);
  }
};

TEST_F(WindowTest, OffscreenWindowKeepsTheScreenSize) {
  EXPECT_EQ(OffscreenRender::Window().DriverName(), "offscreen");
  EXPECT_EQ(engine::Screen::Width(), OffscreenRender::kSize);
  EXPECT_EQ(engine::Screen::Height(), OffscreenRender::kSize);
  EXPECT_FALSE(engine::Screen::MultiTouchEnabled());
}

TEST_F(WindowTest, MousePixelsAreMeasuredFromTheBottomLeft) {
  // SDL counts y downwards from the top and Input upwards from the bottom, so y becomes size - 1 -
  // y: row 0 reads as the top value and the last row as 0.
  const int top = OffscreenRender::kSize - 1;
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec3(10.0f, top, 0.0f));
  Mouse(SDL_MOUSEBUTTONUP, 3, top);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec3(3.0f, 0.0f, 0.0f));
}

TEST_F(WindowTest, FirstFingerIsThePointerAndOthersAreIgnored) {
  const float size = OffscreenRender::kSize;
  Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f);
  // The fraction is scaled first and then flipped: a window of 100 pixels would give x 25 and y
  // 100 - 1 - 25 = 74.
  EXPECT_EQ(Input::MousePosition(), glm::vec3(0.25f * size, size - 1.0f - 0.25f * size, 0.0f));
  Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
  // Lifting the second finger must not release the button the first one holds.
  Finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition().x, 0.25f * size);
  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowTest, WindowEventsBecomeFocusPauseAndQuitNotifications) {
  engine::Window& window = OffscreenRender::Window();
  std::vector<std::string> seen;
  auto focus = window.FocusChanged.Add([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
  auto pause = window.PauseChanged.Add([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
  auto quit = window.Quit.Add([&] { seen.push_back("quit"); });
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // A repeated minimise adds nothing to the list, and neither does the second restore.
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Minimised while it still has the focus: the player has left all the same.
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // The minimise above already reported blur ahead of pause, so losing the focus now is silent.
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // A browser page hidden behind another tab or the home screen: the player has left too.
  WindowEvent(SDL_WINDOWEVENT_HIDDEN);
  // Being shown brings a resume but no focus, which needs its own event; the list therefore ends
  // with resume and quit.
  WindowEvent(SDL_WINDOWEVENT_SHOWN);
  SDL_Event close{};
  close.type = SDL_QUIT;
  Push(close);
  // The handlers write to a local list and the window outlives this test, so they must be removed
  // before the list goes.
  window.FocusChanged.Remove(focus);
  window.PauseChanged.Remove(pause);
  window.Quit.Remove(quit);
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "blur", "pause", "resume", "focus",
                                            "blur", "pause", "resume", "quit"}));
  EXPECT_TRUE(window.QuitRequested());
}

}  // namespace
