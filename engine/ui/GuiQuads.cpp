/*
 * Turns a frame's GUI commands into textured quads and glyph quads for the UI draw list. Build
 * sorts the commands by depth and passes them one at a time to Add, which puts a background or
 * texture in the list before any text that belongs on it. Layout is done in GUI coordinates with
 * rows counted from the top, and Corners converts to screen rows at the last step. Textures that
 * are not in the assets fall back to a tinted rounded box.
 */
#include "engine/ui/GuiQuads.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {

struct Canvas {
  float height;  // flips GUI rows (top down) to screen rows (bottom up)
  UIRect clip;
  UIDrawList& drawList;
};

// Multiplies channel by channel, alpha included, so opaque white leaves the other colour
// unchanged.
Color Tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The rectangle's corners from the bottom left, clockwise, in screen pixels.
std::array<glm::vec2, 4> Corners(const Canvas& canvas, float left, float top, float right, float bottom) {
  // On a canvas 600 high, a rectangle from row 10 to row 40 spans screen rows 590 down to 560.
  const float screenTop = canvas.height - top;
  const float screenBottom = canvas.height - bottom;
  return {glm::vec2{left, screenBottom}, {left, screenTop}, {right, screenTop}, {right, screenBottom}};
}

void AddSprite(const Canvas& canvas, std::string_view texture, std::array<glm::vec2, 4> corners,
               glm::vec2 uvMin, glm::vec2 uvMax, const Color& color) {
  UIQuad quad;
  quad.texture = texture;
  quad.corners = corners;
  // Listed in the same order as the corners. V grows downwards in the texture, so the bottom left
  // corner takes the largest v.
  quad.uvs = {glm::vec2{uvMin.x, uvMax.y}, uvMin, {uvMax.x, uvMin.y}, uvMax};
  quad.color = color;
  quad.clip = canvas.clip;
  canvas.drawList.Add(quad);
}

// Nine pieces so the corners keep their radius whatever the box's size.
void AddRoundedBox(const Canvas& canvas, const GuiRect& rect, const Color& color) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  // A box narrower or lower than two radii gets a smaller radius, so opposite corners meet instead
  // of overlapping. The texture coordinates stay the same, which shrinks the corner image rather
  // than cropping it.
  const float radius = std::min({static_cast<float>(kRoundedBoxRadius), rect.width * 0.5f, rect.height * 0.5f});
  const float edge = static_cast<float>(kRoundedBoxRadius) / static_cast<float>(kRoundedBoxSize);
  const float xs[4] = {rect.x, rect.x + radius, rect.x + rect.width - radius, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + radius, rect.y + rect.height - radius, rect.y + rect.height};
  const float uvs[4] = {0.0f, edge, 1.0f - edge, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Middle pieces have no extent when the corners meet, so they add no quad.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      AddSprite(canvas, kRoundedBoxTexture, Corners(canvas, xs[column], ys[row], xs[column + 1], ys[row + 1]),
                {uvs[column], uvs[row]}, {uvs[column + 1], uvs[row + 1]}, color);
    }
  }
}

enum class VerticalPlace { Top, Middle };

std::size_t LineCount(std::string_view text) {
  // Must agree with ForEachLine, since AddText centres by this count and then draws by that walk.
  // A text ending in a line break counts its empty last line in both: "a\n" is two lines.
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    visit(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// The glyph quads' texture name for the default font, kept for the quads to view.
std::string_view DefaultFontTexture() {
  static const std::string name = std::string(kFontTexturePrefix) + FontMetrics::kDefaultFont;
  return name;
}

// Lines start on whole pixels so the glyphs, baked at the pixel size, stay sharp.
void AddText(const Canvas& canvas, const GuiRect& rect, std::string_view text, const GuiStyle& style,
             const Color& tint, VerticalPlace place) {
  if (text.empty() || style.fontSize <= 0) return;
  const std::string_view font = FontMetrics::kDefaultFont;
  const float lineHeight = FontMetrics::LineHeight(font, style.fontSize);
  const float innerLeft = rect.x + style.padding;
  const float innerWidth = rect.width - 2.0f * style.padding;
  const float innerHeight = rect.height - 2.0f * style.padding;
  const float blockHeight = lineHeight * static_cast<float>(LineCount(text));
  float top = rect.y + style.padding + (place == VerticalPlace::Middle ? (innerHeight - blockHeight) * 0.5f : 0.0f);
  ForEachLine(text, [&](std::string_view line) {
    const float width = FontMetrics::Width(font, style.fontSize, line);
    float left = innerLeft;
    if (style.alignment == GuiTextAlignment::Center) left += (innerWidth - width) * 0.5f;
    if (style.alignment == GuiTextAlignment::Right) left += innerWidth - width;
    // An empty line adds no quad but still moves top down, which keeps blank lines visible as
    // gaps.
    if (!line.empty()) {
      UIQuad quad;
      quad.kind = UIQuadKind::Glyphs;
      quad.texture = DefaultFontTexture();
      // Only the quad's position is rounded; top keeps its fraction, so rounding errors do not add
      // up from line to line.
      const float x = std::round(left);
      const float y = std::round(top);
      quad.corners = Corners(canvas, x, y, x + width, y + lineHeight);
      quad.color = Tint(style.textColor, tint);
      quad.clip = canvas.clip;
      quad.text = line;
      quad.fontSize = static_cast<float>(style.fontSize);
      canvas.drawList.Add(quad);
    }
    top += lineHeight;
  });
}

// "<name>.png" under the assets folder when it is there; looked up once per name and assets folder.
const std::string* TextureFile(const std::string& name) {
  static std::filesystem::path lookedUpIn;
  static std::map<std::string, std::string, std::less<>> found;
  static std::set<std::string, std::less<>> missing;
  const std::filesystem::path& root = Resources::Root();
  // Both results hold for one assets folder, so a change of folder forgets them and names are
  // looked up afresh.
  if (root != lookedUpIn) {
    lookedUpIn = root;
    found.clear();
    missing.clear();
  }
  // Map entries stay in place when others are inserted, so the returned pointer holds until a
  // change of folder clears the map.
  if (const auto known = found.find(name); known != found.end()) return &known->second;
  if (missing.contains(name)) return nullptr;
  const std::string file = name + ".png";
  std::error_code error;
  // With the error argument, a failing file check returns false instead of throwing, and the name
  // counts as missing.
  if (std::filesystem::is_regular_file(root / file, error)) return &found.emplace(name, file).first->second;
  // Remembering the miss keeps the disk check and the warning from repeating every frame.
  missing.insert(name);
  Log::Warning("GUI texture \"{}\" is not in the assets; it is drawn as a plain dark box", name);
  return nullptr;
}

void AddTexture(const Canvas& canvas, const GuiDrawCommand& command) {
  const std::string* file = TextureFile(command.texture);
  if (file == nullptr) return AddRoundedBox(canvas, command.rect, Tint(GuiQuads::kMissingTextureColor, command.color));
  const GuiRect& rect = command.rect;
  AddSprite(canvas, *file, Corners(canvas, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height), {0.0f, 0.0f},
            {1.0f, 1.0f}, command.color);
}

void Add(const Canvas& canvas, const GuiDrawCommand& command) {
  switch (command.kind) {
    case GuiCommandKind::Box:
      AddRoundedBox(canvas, command.rect, Tint(GuiQuads::kBoxColor, command.color));
      // The command's colour tints the text as well as the box, so fading it fades both.
      return AddText(canvas, command.rect, command.text, command.style, command.color, VerticalPlace::Top);
    case GuiCommandKind::Button:
      AddRoundedBox(canvas, command.rect, Tint(GuiQuads::kButtonColor, command.color));
      return AddText(canvas, command.rect, command.text, command.style, command.color, VerticalPlace::Middle);
    case GuiCommandKind::Label:
      return AddText(canvas, command.rect, command.text, command.style, command.color, VerticalPlace::Middle);
    case GuiCommandKind::Texture:
      return AddTexture(canvas, command);
  }
}

}  // namespace

void GuiQuads::Build(std::span<const GuiDrawCommand> commands, UIDrawList& drawList) {
  drawList.Clear();
  // Kept across frames so ordering allocates nothing once it has seen the busiest frame; call
  // order breaks ties, which keeps the sort stable without stable_sort's buffer.
  static std::vector<const GuiDrawCommand*> ordered;
  // The buffer is shared by all calls, so two must not run at once. Its pointers lead into the
  // caller's commands and are used only within this call.
  ordered.clear();
  for (const GuiDrawCommand& command : commands) ordered.push_back(&command);
  std::sort(ordered.begin(), ordered.end(), [](const GuiDrawCommand* a, const GuiDrawCommand* b) {
    // Lower depths come first. The commands lie next to each other in memory, so comparing
    // addresses gives call order: depths 1, 0, 1 are added as second, first, third.
    return a->depth != b->depth ? a->depth < b->depth : a < b;
  });
  const auto width = static_cast<float>(Screen::Width());
  const auto height = static_cast<float>(Screen::Height());
  // The clip covers the whole screen, and the same height drives the row flip in Corners.
  const Canvas canvas{height, {0.0f, 0.0f, width, height}, drawList};
  for (const GuiDrawCommand* command : ordered) Add(canvas, *command);
}

}  // namespace engine
