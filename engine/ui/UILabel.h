#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ColorTags.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class UITextAlignment { Left = 0, Center = 1, Right = 2 };

// ResizeFreely: the widget takes the text's size. ShrinkContent: the font shrinks until the text
// fits the widget. ClampContent: lines below the widget's height are dropped.
enum class UILabelOverflow { ResizeFreely = 0, ShrinkContent = 1, ClampContent = 2 };

// A run's text views the label's own copy of its text, kept until the label lays out again.
struct UILabelRun {
  std::string_view text;
  Color color;
  float x = 0.0f;
  float width = 0.0f;
};

struct UILabelLine {
  std::vector<UILabelRun> runs;
  float width = 0.0f;
};

// The text laid out in the label's local units: lines from the top, runs placed by alignment.
struct UILabelLayout {
  std::vector<UILabelLine> lines;
  int fontSize = 0;
  float lineHeight = 0.0f;
  glm::vec2 textSize{0.0f};
};

// Text with colour tags ("[ff0000]red[-]"; tags tint on top of the widget colour), line breaks
// at "\n", alignment within the widget and an overflow rule. The block is centred vertically.
// The layout is kept until the text, font, size, alignment, pivot or (where the overflow rule
// reads it) the widget's size changes, so an unchanged label costs no measuring per frame.
class UILabel : public UIWidget {
 public:
  void Visit(FieldVisitor& visitor) override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  UITextAlignment Alignment() const { return alignment_; }
  void SetAlignment(UITextAlignment alignment) { alignment_ = alignment; }
  UILabelOverflow Overflow() const { return overflow_; }
  void SetOverflow(UILabelOverflow overflow) { overflow_ = overflow; }
  const std::string& Font() const { return font_; }
  void SetFont(std::string file) { font_ = std::move(file); }

  // Valid until the next change of what it was made from.
  const UILabelLayout& Layout();

  void RefreshSize() override;
  void AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList) override;

 private:
  // What the kept layout was made from.
  struct LayoutInputs {
    std::string text;
    std::string font;
    int fontSize = 0;
    UITextAlignment alignment = UITextAlignment::Center;
    UILabelOverflow overflow = UILabelOverflow::ResizeFreely;
    glm::vec2 pivot{0.0f};
    glm::vec2 size{0.0f};
  };

  bool LayoutIsCurrent() const;
  void LayOut();
  void RememberInputs();
  // Lays the kept text out at this size into the kept layout, reusing its storage.
  void LayoutAt(int fontSize);
  void PlaceRuns(UILabelLayout& layout) const;
  // The overflow rules that fit the text to the widget read its size; ResizeFreely sets it.
  bool ReadsSize() const { return overflow_ != UILabelOverflow::ResizeFreely; }

  std::string text_;
  int fontSize_ = 30;
  std::string font_ = FontMetrics::kDefaultFont;
  UITextAlignment alignment_ = UITextAlignment::Center;
  UILabelOverflow overflow_ = UILabelOverflow::ResizeFreely;

  UILabelLayout layout_;
  std::optional<LayoutInputs> laidOutFrom_;
  ColorTagParser colorTags_;
  std::string fontTexture_;  // the quads' texture name, kept so they can view it
};

}  // namespace engine
