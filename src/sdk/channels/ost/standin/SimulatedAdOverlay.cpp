/*
 * Draws simulated adverts over the game and runs the life of a full-screen one. Open pauses the
 * game and stores the callback; on every rendered frame the hook calls Tick, which counts the time
 * down, and then Draw, which shows the advert and its close button. Both the countdown and the
 * button end in Finish, which resumes the game, reports whether the advert ran to its end and lets
 * the next waiting show start. The banner and the float icon are separate flags that are drawn
 * without pausing.
 */
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "sdk/channels/ost/standin/OstStandInHost.h"

namespace game {

REGISTER_COMPONENT(SimulatedAdOverlay);

namespace {

constexpr float kCloseButtonSize = 96.0f;
constexpr float kMargin = 24.0f;
// A share of the screen height, unlike the sizes above, which are in pixels.
constexpr float kBannerHeightShare = 0.08f;
constexpr float kHeadingHeight = 130.0f;  // two lines at the largest size

engine::GuiStyle Style(int fontSize, bool blocksInput) {
  engine::GuiStyle style;
  style.fontSize = fontSize;
  style.alignment = engine::GuiTextAlignment::Center;
  style.blocksInput = blocksInput;
  return style;
}

float ScreenWidth() { return static_cast<float>(engine::Screen::Width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::Height()); }

const char* KindName(SimulatedAdOverlay::Kind kind) {
  switch (kind) {
    case SimulatedAdOverlay::Kind::RewardedVideo: return "Rewarded video";
    case SimulatedAdOverlay::Kind::Splash: return "Splash advert";
    default: return "Interstitial";
  }
}

// The largest size up to largest at which every line of the text fits the width.
int FittedFontSize(std::string_view text, float width, int largest) {
  int size = largest;
  // Goes line by line and only ever shrinks the size, so the widest line decides for all. In
  // "Advert\n(rewarded video)" the first line ends at 6 and the second starts at 7; its end at 23
  // moves start to 24, past the text, and the loop stops.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    while (size > 1 && engine::FontMetrics::Width(engine::FontMetrics::kDefaultFont, size, line) > width) --size;
    start = end + 1;
  }
  return size;
}

}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Instance() { return OstStandInComponent<SimulatedAdOverlay>(); }

engine::GuiRect SimulatedAdOverlay::CloseButtonRect() {
  // Top right corner: on a screen 1080 wide the button starts at 960 and ends at 1056, leaving the
  // margin of 24.
  return {ScreenWidth() - kCloseButtonSize - kMargin, kMargin, kCloseButtonSize, kCloseButtonSize};
}

engine::GuiRect SimulatedAdOverlay::BannerRect() {
  // Rounded to whole pixels: a height of 1920 gives 153.6, so the banner is 154 high and starts at
  // 1766.
  const float height = std::round(ScreenHeight() * kBannerHeightShare);
  return {0.0f, ScreenHeight() - height, ScreenWidth(), height};
}

engine::GuiRect SimulatedAdOverlay::HeadingRect() {
  // Below the close button, so the heading has the whole width.
  const float top = 2.0f * kMargin + kCloseButtonSize;
  // The top is 2 * 24 + 96 = 144, one margin below the button's lower edge at 120.
  return {kMargin, top, ScreenWidth() - 2.0f * kMargin, kHeadingHeight};
}

engine::GuiRect SimulatedAdOverlay::FloatIconRect() {
  return {kMargin, ScreenHeight() * 0.3f, kCloseButtonSize, kCloseButtonSize};
}

// The hook refers back to this overlay, so it must be out of the application's list before the
// overlay is gone.
SimulatedAdOverlay::~SimulatedAdOverlay() { engine::Application::RemoveSystem(hook_); }

void SimulatedAdOverlay::OnEnable() { engine::Application::AddSystem(hook_); }

void SimulatedAdOverlay::OnDisable() { engine::Application::RemoveSystem(hook_); }

// Starts a full-screen advert, or returns false and changes nothing while one is open; the given
// callback is then not called. Callers that would rather wait can go through WhenFree.
bool SimulatedAdOverlay::Open(Kind kind, Finished finished) {
  if (IsOpen()) return false;
  kind_ = kind;
  remaining_ = AdSimulation::AdvertSeconds();
  shownFor_ = 0.0f;
  finished_ = std::move(finished);
  // The tap that asked for the advert (a screen's close button sits where its X does) is not
  // the player closing it.
  engine::ImmediateGui::DropPendingClick();
  engine::Application::Pause(true);
  engine::Log::Info("[OstSDK] {} shown: the game pauses at game time {:.2f} s", KindName(kind_),
                    engine::Time::GameTimeExact());
  return true;
}

void SimulatedAdOverlay::WhenFree(std::function<void()> show) {
  // Queued even when the overlay is free, so earlier requests keep their turn; if no advert is
  // open, the queue is worked off at once.
  waiting_.push_back(std::move(show));
  if (!IsOpen()) ShowNextWaiting();
}

void SimulatedAdOverlay::ShowNextWaiting() {
  while (!IsOpen() && !waiting_.empty()) {
    // Taken out of the queue before it runs, because show may itself call WhenFree and change the
    // queue. If show opens no advert, the loop goes on to the next one.
    const std::function<void()> show = std::move(waiting_.front());
    waiting_.pop_front();
    show();
  }
}

void SimulatedAdOverlay::FrameHook::OnRender() {
  // Time is counted before drawing, so an advert that runs out in this frame is not drawn again.
  overlay_.Tick();
  overlay_.Draw();
}

void SimulatedAdOverlay::Tick() {
  if (!IsOpen()) return;
  // Unscaled time is used because the game is paused while the advert is open.
  const float step = engine::Time::UnscaledDeltaTime();
  shownFor_ += step;
  remaining_ -= step;
  if (remaining_ <= 0.0f) Finish(true);
}

// The game comes back before it hears the answer, as an app does when the advert's screen closes.
void SimulatedAdOverlay::Finish(bool completed) {
  if (!finished_) return;
  // The stored callback is emptied before it is called. This lets the callback open another
  // advert, and a second Finish for the same advert stops at the check above.
  const Finished finished = std::exchange(finished_, nullptr);
  remaining_ = 0.0f;
  engine::Application::Pause(false);
  engine::Log::Info("[OstSDK] {} closed after {:.2f} s{}: the game resumes at game time {:.2f} s", KindName(kind_),
                    shownFor_, completed ? "" : ", before its end", engine::Time::GameTimeExact());
  finished(completed);
  // If the callback has just opened another advert, this does nothing and the waiting shows stay
  // queued until that one finishes.
  ShowNextWaiting();
}

void SimulatedAdOverlay::Draw() {
  const int previousDepth = engine::ImmediateGui::Depth();
  // Depth is shared by all immediate drawing, so the previous value is put back at the end for
  // whatever draws next.
  engine::ImmediateGui::SetDepth(kDepth);
  if (bannerVisible_) engine::ImmediateGui::Box(BannerRect(), "Advert banner", Style(28, true));
  if (floatIconVisible_) engine::ImmediateGui::Box(FloatIconRect(), "Ad", Style(28, true));
  if (IsOpen()) DrawAdvert();
  engine::ImmediateGui::SetDepth(previousDepth);
}

void SimulatedAdOverlay::DrawAdvert() {
  const engine::GuiRect screen{0.0f, 0.0f, ScreenWidth(), ScreenHeight()};
  const bool rewarded = kind_ == Kind::RewardedVideo;
  // The box covers the whole screen and blocks input, so taps do not reach the game beneath.
  engine::ImmediateGui::Box(screen, "", Style(48, true));
  const engine::GuiRect heading = HeadingRect();
  const std::string_view title = rewarded ? "Advert\n(rewarded video)" : "Advert";
  engine::ImmediateGui::Label(heading, title, Style(FittedFontSize(title, heading.width, 48), true));
  // Rounded up, so 4.2 seconds left reads 5 and the last part of a second still reads 1.
  const int seconds = static_cast<int>(std::ceil(remaining_));
  const std::string countdown = rewarded ? fmt::format("Reward in {} s", seconds) : fmt::format("{} s", seconds);
  engine::ImmediateGui::Label({0.0f, screen.height * 0.6f, screen.width, 80.0f}, countdown, Style(36, true));
  // Closing early counts as not completed, even a moment before the end. Finish can open the next
  // advert within this call, so state read earlier in this method may be out of date after it.
  if (engine::ImmediateGui::Button(CloseButtonRect(), "X", Style(48, true))) Finish(false);
}

}  // namespace game
