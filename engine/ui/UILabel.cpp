/*
 * Lays a label's tagged text out into lines of coloured runs and turns each run into one glyph
 * quad. Layout compares the remembered inputs with the current ones and calls LayOut only when one
 * differs; RefreshSize and AppendQuads both go through it, so either may come first. Runs and
 * quads hold views into the remembered text and fontTexture_, so those strings have to stay put
 * until the quads are drawn.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UILabel);

namespace {

// Reuses the lines and their run lists from the layout before, so an unchanged line count
// allocates nothing; pieces view the runs' text.
void SplitLines(const std::vector<ColoredRun>& runs, std::vector<UILabelLine>& lines) {
  std::size_t used = 0;
  const auto startLine = [&] {
    if (used == lines.size()) lines.emplace_back();
    lines[used].runs.clear();
    lines[used].width = 0.0f;
    ++used;
  };
  // Starting a line before the loop gives an empty text one line without runs, so it still has
  // height; "a\n\nb" gives three lines, the middle one without runs.
  startLine();
  for (const ColoredRun& run : runs) {
    std::size_t at = 0;
    while (true) {
      const std::size_t end = run.text.find('\n', at);
      const std::string_view piece = run.text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
      if (!piece.empty()) lines[used - 1].runs.push_back({piece, run.color, 0.0f, 0.0f});
      if (end == std::string_view::npos) break;
      startLine();
      at = end + 1;
    }
  }
  lines.resize(used);
}

Color Tint(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void UILabel::Visit(FieldVisitor& visitor) {
  UIWidget::Visit(visitor);
  visitor.Field("text", text_);
  visitor.Field("fontSize", fontSize_);
  visitor.Field("font", font_);
  visitor.Field("alignment", alignment_);
  visitor.Field("overflow", overflow_);
}

void UILabel::LayoutAt(int fontSize) {
  layout_.fontSize = fontSize;
  layout_.lineHeight = FontMetrics::LineHeight(font_, fontSize);
  // Needs RememberInputs to have run, since the runs view that kept text; LayOut calls it first.
  SplitLines(colorTags_.Parse(laidOutFrom_->text, Color::White()), layout_.lines);
  layout_.textSize = glm::vec2(0.0f);
  for (UILabelLine& line : layout_.lines) {
    for (UILabelRun& run : line.runs) {
      run.width = FontMetrics::Width(font_, fontSize, run.text);
      line.width += run.width;
    }
    layout_.textSize.x = std::max(layout_.textSize.x, line.width);
  }
  layout_.textSize.y = layout_.lineHeight * static_cast<float>(layout_.lines.size());
}

bool UILabel::LayoutIsCurrent() const {
  if (!laidOutFrom_) return false;
  const LayoutInputs& from = *laidOutFrom_;
  return from.text == text_ && from.font == font_ && from.fontSize == fontSize_ && from.alignment == alignment_ &&
         from.overflow == overflow_ && from.pivot == Pivot() && (!ReadsSize() || from.size == Size());
}

const UILabelLayout& UILabel::Layout() {
  if (!LayoutIsCurrent()) LayOut();
  return layout_;
}

void UILabel::LayOut() {
  RememberInputs();
  LayoutAt(fontSize_);
  const glm::vec2 size = Size();
  if (overflow_ == UILabelOverflow::ShrinkContent && layout_.textSize.x > 0.0f) {
    // The tighter axis decides and the size is rounded down: text 160 wide in a widget 100 wide
    // gives 0.625 if the height fits, so font size 30 becomes 18. A fit of 1 or more changes
    // nothing, because this rule does not enlarge text.
    const float fit = std::min(size.x / layout_.textSize.x, size.y / std::max(layout_.textSize.y, 1.0f));
    if (fit < 1.0f) LayoutAt(std::max(1, static_cast<int>(std::floor(fontSize_ * fit))));
  }
  if (overflow_ == UILabelOverflow::ClampContent && layout_.lineHeight > 0.0f) {
    // Only whole lines count: a height of 100 with lines of 36 keeps 2, and the text height
    // becomes 72 so that centring uses the lines that are left.
    const auto fitting = static_cast<std::size_t>(std::max(0.0f, std::floor(size.y / layout_.lineHeight)));
    if (layout_.lines.size() > fitting) layout_.lines.resize(fitting);
    layout_.textSize.y = layout_.lineHeight * static_cast<float>(layout_.lines.size());
  }
  PlaceRuns(layout_);
}

// The layout's runs view the kept copy of the text, not text_, so changing the text between
// building a frame's draw list and drawing it leaves the quads' text intact.
void UILabel::RememberInputs() {
  const bool fontChanged = !laidOutFrom_ || laidOutFrom_->font != font_;
  if (fontChanged) fontTexture_ = std::string(kFontTexturePrefix) + font_;
  // Assigned member by member so the kept strings reuse their storage.
  LayoutInputs& from = laidOutFrom_ ? *laidOutFrom_ : laidOutFrom_.emplace(LayoutInputs{});
  from.text = text_;
  from.font = font_;
  from.fontSize = fontSize_;
  from.alignment = alignment_;
  from.overflow = overflow_;
  from.pivot = Pivot();
  from.size = Size();
}

void UILabel::PlaceRuns(UILabelLayout& layout) const {
  // With ResizeFreely the widget has not yet taken the text's size when this runs, so the text
  // size is used in its place.
  const glm::vec2 size = overflow_ == UILabelOverflow::ResizeFreely ? layout.textSize : Size();
  const float left = -Pivot().x * size.x;
  for (UILabelLine& line : layout.lines) {
    float x = left;
    if (alignment_ == UITextAlignment::Center) x += (size.x - line.width) * 0.5f;
    if (alignment_ == UITextAlignment::Right) x += size.x - line.width;
    for (UILabelRun& run : line.runs) {
      run.x = x;
      x += run.width;
    }
  }
}

// With ResizeFreely the layout does not read the size, so setting it keeps the layout current.
void UILabel::RefreshSize() {
  if (!ReadsSize()) SetSize(Layout().textSize);
}

void UILabel::AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList) {
  const UILabelLayout& layout = Layout();
  const UIRect rect = LocalRect();
  // Half the spare height goes above the text: with the top at 50, height 100 and text 60 high,
  // the first line starts at 30. Text taller than the widget makes the spare negative and sticks
  // out equally at both ends.
  const float top = rect.Top() - (rect.height - layout.textSize.y) * 0.5f;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const float lineTop = top - layout.lineHeight * static_cast<float>(i);
    const float lineBottom = lineTop - layout.lineHeight;
    for (const UILabelRun& run : layout.lines[i].runs) {
      UIQuad quad;
      quad.kind = UIQuadKind::Glyphs;
      quad.texture = fontTexture_;
      const glm::vec2 local[4] = {{run.x, lineBottom}, {run.x, lineTop}, {run.x + run.width, lineTop},
                                  {run.x + run.width, lineBottom}};
      for (int c = 0; c < 4; ++c) quad.corners[c] = glm::vec2(frame.localToScreen * glm::vec4(local[c], 0, 1));
      quad.color = Tint(run.color, frame.color);
      quad.clip = frame.clip;
      quad.text = run.text;
      // The layout is in local units, so the font size becomes screen pixels only here and a new
      // screen scale needs no new layout.
      quad.fontSize = static_cast<float>(layout.fontSize) * frame.pixelsPerUnit;
      drawList.Add(quad);
    }
  }
}

}  // namespace engine
