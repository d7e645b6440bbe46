/*
 * Walks the live object tree and turns the widgets found under a canvas into tab-separated text.
 * RunUiTreeCommand opens a headless session, runs frames until the Game scene is active and has
 * settled, takes the listing, finishes the session and only then prints. UiTreeListing needs no
 * session of its own: it reads whatever the world holds at the time of the call.
 */
#include "snackroll/UiTreeCommand.h"

#include <cstdio>
#include <typeinfo>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "snackroll/GameSession.h"
#include "snackroll/WidgetPath.h"

namespace app {
namespace {

constexpr const char* kGameScene = "Game";
// 1800 frames, which at 60 a second is the 30 s named in the failure message.
constexpr int kFramesToReachGame = 60 * 30;
// Screens open with tweens and count-ups; a few frames let them land where a tester sees them.
constexpr int kSettleFrames = 30;

// Cuts after the last "::", so engine::UILabel becomes UILabel; a name without a namespace is
// returned whole.
std::string ShortTypeName(const engine::Component& component) {
  const std::string name = engine::DemangledName(typeid(component));
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string ComponentNames(const engine::Object& object) {
  std::string names;
  for (const auto& component : object.Components()) {
    names += (names.empty() ? "" : ",") + ShortTypeName(*component);
  }
  return names;
}

// A label's text as a JSON string, so its line breaks stay on the widget's line.
std::string TextField(const engine::UIWidget& widget) {
  // The tab is part of the returned text, so a label's line gains a fifth column while other
  // widgets end after the bounds.
  const auto* label = dynamic_cast<const engine::UILabel*>(&widget);
  if (label == nullptr) return "";
  // The replace handler substitutes bytes that are not valid UTF-8; the default one would throw
  // and end the listing.
  return "\t" + nlohmann::json(label->Text()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Describe(const engine::UIWidget& widget) {
  const bool visible = widget.Enabled() && widget.Visible();
  // A widget without a screen rectangle still gets a line, with the default rectangle's numbers.
  const engine::UIRect rect = engine::UISystem::ScreenRectOf(widget).value_or(engine::UIRect{});
  return fmt::format("{}\t{}\t{}\t{:.0f},{:.0f},{:.0f},{:.0f}{}\n", WidgetPath::Of(widget.GetObject()),
                     ComponentNames(widget.GetObject()), visible ? "visible" : "hidden", rect.x, rect.y, rect.width,
                     rect.height, TextField(widget));
}

// Parents come before their children. Once a canvas is met the flag stays true for the whole
// subtree, and the canvas's own object counts as under it.
void List(const engine::Object& object, bool underCanvas, std::string& out) {
  underCanvas = underCanvas || object.GetComponent<engine::UICanvas>() != nullptr;
  if (const auto* widget = object.GetComponent<engine::UIWidget>(); widget != nullptr && underCanvas) {
    out += Describe(*widget);
  }
  for (const auto& child : object.GetTransform().Children()) List(*child, underCanvas, out);
}

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "snackroll: %s\n", message.c_str());
  return status;
}

// The scene is tested before each frame, so one already active costs no frame. The test after the
// loop catches a scene that became active in the very last frame.
bool ReachGameScene() {
  for (int frame = 0; frame < kFramesToReachGame; ++frame) {
    if (engine::SceneManager::GetActiveScene().name == kGameScene) return true;
    engine::Application::RunFrame();
    if (engine::Application::HasQuit()) return false;
  }
  return engine::SceneManager::GetActiveScene().name == kGameScene;
}

}  // namespace

std::string UiTreeListing() {
  std::string out;
  for (const auto& root : engine::World::Get().Roots()) List(*root, false, out);
  return out;
}

int RunUiTreeCommand(const CommandLine& line) {
  if (line.words.size() != 2 || line.words[1] != "tree") return Fail("usage: snackroll ui tree [--screen WxH]", 2);
  // A copy, because the caller's line is const and the display mode is forced whatever was asked
  // for.
  CommandLine headless = line;
  headless.display = DisplayMode::Headless;
  GameSession::OpenResult opened = GameSession::Open(headless);
  if (!opened.session) return opened.exitStatus;
  if (!ReachGameScene()) {
    // The session is finished on this path too, but its status gives way to the failure's 1.
    opened.session->Finish();
    return Fail("the Game scene did not load within 30 s of game time (see the log)", 1);
  }
  for (int frame = 0; frame < kSettleFrames; ++frame) engine::Application::RunFrame();
  // Taken while the session is still open, since the widgets are read from the live world.
  const std::string listing = UiTreeListing();
  const int status = opened.session->Finish();
  std::fputs(listing.c_str(), stdout);
  return status;
}

}  // namespace app
