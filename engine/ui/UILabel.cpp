#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UILabel);

namespace {

std::vector<UILabelLine> SplitLines(const std::vector<ColoredRun>& runs) {
  std::vector<UILabelLine> lines(1);
  for (const ColoredRun& run : runs) {
    std::size_t at = 0;
    while (true) {
      const std::size_t end = run.text.find('\n', at);
      const std::string piece = run.text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (!piece.empty()) lines.back().runs.push_back({piece, run.color, 0.0f, 0.0f});
      if (end == std::string::npos) break;
      lines.emplace_back();
      at = end + 1;
    }
  }
  return lines;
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

UILabelLayout UILabel::LayoutAt(int fontSize) const {
  UILabelLayout layout;
  layout.fontSize = fontSize;
  layout.lineHeight = FontMetrics::LineHeight(font_, fontSize);
  layout.lines = SplitLines(ParseColorTags(text_, Color::White()));
  for (UILabelLine& line : layout.lines) {
    for (UILabelRun& run : line.runs) {
      run.width = FontMetrics::Width(font_, fontSize, run.text);
      line.width += run.width;
    }
    layout.textSize.x = std::max(layout.textSize.x, line.width);
  }
  layout.textSize.y = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

UILabelLayout UILabel::Layout() const {
  UILabelLayout layout = LayoutAt(fontSize_);
  const glm::vec2 size = Size();
  if (overflow_ == UILabelOverflow::ShrinkContent && layout.textSize.x > 0.0f) {
    const float fit = std::min(size.x / layout.textSize.x, size.y / std::max(layout.textSize.y, 1.0f));
    if (fit < 1.0f) layout = LayoutAt(std::max(1, static_cast<int>(std::floor(fontSize_ * fit))));
  }
  if (overflow_ == UILabelOverflow::ClampContent && layout.lineHeight > 0.0f) {
    const auto fitting = static_cast<std::size_t>(std::max(0.0f, std::floor(size.y / layout.lineHeight)));
    if (layout.lines.size() > fitting) layout.lines.resize(fitting);
    layout.textSize.y = layout.lineHeight * static_cast<float>(layout.lines.size());
  }
  PlaceRuns(layout);
  return layout;
}

void UILabel::PlaceRuns(UILabelLayout& layout) const {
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

void UILabel::RefreshSize() {
  if (overflow_ == UILabelOverflow::ResizeFreely) SetSize(LayoutAt(fontSize_).textSize);
}

void UILabel::AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList) {
  const UILabelLayout layout = Layout();
  const UIRect rect = LocalRect();
  const float top = rect.Top() - (rect.height - layout.textSize.y) * 0.5f;
  const std::string texture = "font:" + font_;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const float lineTop = top - layout.lineHeight * static_cast<float>(i);
    const float lineBottom = lineTop - layout.lineHeight;
    for (const UILabelRun& run : layout.lines[i].runs) {
      UIQuad quad;
      quad.kind = UIQuadKind::Glyphs;
      quad.texture = texture;
      const glm::vec2 local[4] = {{run.x, lineBottom}, {run.x, lineTop}, {run.x + run.width, lineTop},
                                  {run.x + run.width, lineBottom}};
      for (int c = 0; c < 4; ++c) quad.corners[c] = glm::vec2(frame.localToScreen * glm::vec4(local[c], 0, 1));
      quad.color = Tint(run.color, frame.color);
      quad.clip = frame.clip;
      quad.text = run.text;
      quad.fontSize = static_cast<float>(layout.fontSize) * frame.pixelsPerUnit;
      drawList.Add(std::move(quad));
    }
  }
}

}  // namespace engine
