#include "engine/ui/ImmediateGui.h"

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr float kGlyphWidth = 0.55f;
constexpr float kWideGlyphWidth = 1.0f;
constexpr float kLineHeight = 1.2f;

struct Click {
  float pressX, pressY, releaseX, releaseY;
  std::int64_t releaseFrame;
};

struct GuiState {
  std::int64_t frame = -1;
  // The frame's commands are the first `drawn`; the rest are earlier frames' kept for their
  // strings' storage, so a GUI drawing the same panels each frame stops allocating.
  std::vector<GuiDrawCommand> commands;
  std::size_t drawn = 0;
  int depth = 0;
  Color color = Color::White();
  bool pointerDown = false;
  float pressX = 0.0f;
  float pressY = 0.0f;
  bool pressDropped = false;
  std::optional<Click> pendingClick;
  std::optional<Click> frameClick;
};

GuiState& State() {
  static GuiState state;
  return state;
}

// Frame numbers start over at boot, so commands of a run before could pass for this frame's.
[[maybe_unused]] const bool resetAtBoot = RuntimeInitialize::Add([] { ImmediateGui::Reset(); });

// Input arrives between frames or during one, so a release belongs to the frame it came in or
// the next; a frame without any GUI call lets it lapse rather than hand it to a later button.
bool ReleasedForFrame(const Click& click, std::int64_t frame) { return click.releaseFrame + 1 >= frame; }

// The first GUI call of a frame starts its command list and takes the click released for it.
GuiState& Frame() {
  GuiState& state = State();
  if (state.frame != Time::FrameCount()) {
    state.frame = Time::FrameCount();
    state.drawn = 0;
    state.frameClick.reset();
    if (state.pendingClick && ReleasedForFrame(*state.pendingClick, state.frame)) state.frameClick = state.pendingClick;
    state.pendingClick.reset();
  }
  return state;
}

void Record(GuiCommandKind kind, const GuiRect& rect, std::string_view text, std::string_view texture,
            const GuiStyle& style) {
  GuiState& state = Frame();
  if (state.drawn == state.commands.size()) state.commands.emplace_back();
  GuiDrawCommand& command = state.commands[state.drawn++];
  command.kind = kind;
  command.rect = rect;
  command.text.assign(text);
  command.texture.assign(texture);
  command.style = style;
  command.color = state.color;
  command.depth = state.depth;
}

// Code points from U+1100 up are mostly CJK, kana, Hangul and full-width forms: count them wide.
bool IsWide(std::uint32_t codePoint) { return codePoint >= 0x1100; }

}  // namespace

void ImmediateGui::Box(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  Record(GuiCommandKind::Box, rect, text, {}, style);
}

void ImmediateGui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  Record(GuiCommandKind::Label, rect, text, {}, style);
}

bool ImmediateGui::Button(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
  Record(GuiCommandKind::Button, rect, text, {}, style);
  GuiState& state = Frame();
  if (!state.frameClick) return false;
  const Click click = *state.frameClick;
  if (!rect.Contains(click.pressX, click.pressY) || !rect.Contains(click.releaseX, click.releaseY)) return false;
  state.frameClick.reset();
  return true;
}

void ImmediateGui::DropPendingClick() {
  GuiState& state = State();
  state.pendingClick.reset();
  state.frameClick.reset();
  state.pressDropped = state.pointerDown;
}

void ImmediateGui::DrawTexture(const GuiRect& rect, std::string_view texture) {
  Record(GuiCommandKind::Texture, rect, {}, texture, {});
}

int ImmediateGui::Depth() { return State().depth; }
void ImmediateGui::SetDepth(int depth) { State().depth = depth; }
Color ImmediateGui::GetColor() { return State().color; }
void ImmediateGui::SetColor(Color color) { State().color = color; }

void ImmediateGui::SetPointer(float x, float y, bool down) {
  GuiState& state = State();
  const float guiY = static_cast<float>(Screen::Height()) - y;
  if (down && !state.pointerDown) {
    state.pressX = x;
    state.pressY = guiY;
    state.pressDropped = false;
  } else if (!down && state.pointerDown && !state.pressDropped) {
    state.pendingClick = Click{state.pressX, state.pressY, x, guiY, Time::FrameCount()};
  }
  state.pointerDown = down;
}

bool ImmediateGui::BlocksInputAt(float x, float y) {
  // Game input is read in Update, before this frame's GUI pass: until that pass has begun, what
  // is on screen is the previous frame's commands.
  const GuiState& state = State();
  if (state.frame + 1 < Time::FrameCount()) return false;
  for (const GuiDrawCommand& command : std::span(state.commands).first(state.drawn)) {
    if (command.style.blocksInput && command.rect.Contains(x, y)) return true;
  }
  return false;
}

std::span<const GuiDrawCommand> ImmediateGui::Commands() {
  const GuiState& state = State();
  if (state.frame != Time::FrameCount()) return {};
  return std::span(state.commands).first(state.drawn);
}

float ImmediateGui::TextWidth(std::string_view text, int fontSize) {
  float width = 0.0f;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
      codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3Fu);
    }
    width += (IsWide(codePoint) ? kWideGlyphWidth : kGlyphWidth) * static_cast<float>(fontSize);
    at += length;
  }
  return width;
}

float ImmediateGui::LineHeight(int fontSize) { return kLineHeight * static_cast<float>(fontSize); }

GuiRect ImmediateGui::CalcSize(std::string_view text, const GuiStyle& style) {
  return {0.0f, 0.0f, TextWidth(text, style.fontSize) + 2.0f * style.padding,
          LineHeight(style.fontSize) + 2.0f * style.padding};
}

void ImmediateGui::Reset() { State() = GuiState{}; }

}  // namespace engine
