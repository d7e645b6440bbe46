/*
 * Lays out, times and draws one text toast. ShowToast stores the text, computes both rectangles
 * and the font size, and restarts the clock; Update then ends the toast and OnGUI draws it from
 * the stored layout. The layout is computed once per toast, so a change of screen size shows only
 * with the next one.
 */
#include "sdk/base/ToastGUI.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/ImmediateGui.h"

namespace game {

REGISTER_COMPONENT(ToastGUI);

namespace {

constexpr float kWidthShare = 0.8f;
constexpr float kMinWidth = 600.0f;
constexpr float kMaxWidth = 1920.0f;
constexpr float kTextFitShare = 0.8f;
constexpr float kHeightMargin = 44.0f;
constexpr float kInset = 2.0f;

engine::Ref<ToastGUI>& Singleton() {
  static engine::Ref<ToastGUI> instance;
  return instance;
}

std::mutex& SingletonLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

ToastGUI& ToastGUI::Instance() {
  if (ToastGUI* known = Singleton().Get()) return *known;
  const std::lock_guard guard(SingletonLock());
  // Looks again under the lock: a caller that waited here finds the object made by the previous
  // holder and does not create a second one.
  if (ToastGUI* known = Singleton().Get()) return *known;
  engine::Object* object = engine::Object::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  ToastGUI* created = object->AddComponent<ToastGUI>();
  Singleton() = created;
  return *created;
}

const engine::GuiStyle& ToastGUI::LabelStyle() {
  if (!labelStyle_) {
    engine::GuiStyle style;
    style.padding = kInset;
    style.alignment = engine::GuiTextAlignment::Center;
    style.textColor = engine::Color::White();
    labelStyle_ = style;
  }
  return *labelStyle_;
}

std::int32_t ToastGUI::ShowToast(const std::string& content, float duration) {
  // The text has to be stored before Layout, which measures it.
  TxtContent = content;
  Layout();
  IsPlaying = true;
  PlayingTime = 0.0f;
  Duration = duration;
  return ++PopUpID;
}

void ToastGUI::Layout() {
  const auto screenWidth = static_cast<float>(engine::Screen::Width());
  const auto screenHeight = static_cast<float>(engine::Screen::Height());
  // A screen 1000 wide gives a background of 800, and one 3000 wide gives 1920 because 2400 is
  // clamped. The height is provisional until the text has been measured.
  RectBg = {0.0f, 0.0f, std::clamp(screenWidth * kWidthShare, kMinWidth, kMaxWidth), screenHeight};

  engine::GuiStyle style = LabelStyle();
  // Sizes run from largest to smallest and the first that fits wins; on a background of 800 the
  // text must be narrower than 640. If none fits, the last size, 24, stays.
  for (const int size : FontSizeOptions) {
    style.fontSize = size;
    if (engine::ImmediateGui::CalcSize(TxtContent, style).width < kTextFitShare * RectBg.width) break;
  }
  // Stored so that OnGUI draws with the same font size the rectangles were measured for.
  labelStyle_ = style;

  const engine::GuiRect text = engine::ImmediateGui::CalcSize(TxtContent, style);
  RectBg.height = text.height + kHeightMargin;
  RectBg.x = (screenWidth - RectBg.width) / 2.0f;
  RectBg.y = (screenHeight - RectBg.height) / 2.0f;
  RectLabel = {RectBg.x + (RectBg.width - text.width) / 2.0f, RectBg.y + (RectBg.height - text.height) / 2.0f,
               text.width, text.height};
}

void ToastGUI::Update() {
  if (!IsPlaying) return;
  // A Duration of 3 therefore runs out after 1.5 real seconds.
  PlayingTime += 2.0f * engine::Time::UnscaledDeltaTime();
  if (PlayingTime > Duration) IsPlaying = false;
}

void ToastGUI::OnGUI() {
  if (!IsPlaying) return;
  // Depth is shared by the whole GUI, so it is put back after drawing; otherwise later drawing
  // would inherit the toast's depth.
  const int previousDepth = engine::ImmediateGui::Depth();
  engine::ImmediateGui::SetDepth(kSortingDepth);
  engine::ImmediateGui::DrawTexture(RectBg, TextureBg);
  engine::ImmediateGui::Label(RectLabel, TxtContent, LabelStyle());
  engine::ImmediateGui::SetDepth(previousDepth);
}

}  // namespace game
