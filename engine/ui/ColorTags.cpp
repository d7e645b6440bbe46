#include "engine/ui/ColorTags.h"

#include <optional>

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<Color> HexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const auto high = HexDigit(hex[i]);
    const auto low = HexDigit(hex[i + 1]);
    if (!high || !low) return std::nullopt;
    channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

// Shown text between two consumed tags is always one stretch of the source (a bracket that is
// not a tag stays in place), so every run can view the text instead of copying it.
const std::vector<ColoredRun>& ColorTagParser::Parse(std::string_view text, Color baseColor) {
  text_ = text;
  pendingFrom_ = 0;
  stack_.assign(1, baseColor);
  runs_.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('[', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (inside == "-") {
      Flush(open);
      if (stack_.size() > 1) stack_.pop_back();
    } else if (const auto color = HexColor(inside)) {
      Flush(open);
      stack_.push_back(*color);
    } else {
      at = open + 1;
      continue;
    }
    at = close + 1;
    pendingFrom_ = at;
  }
  Flush(text.size());
  return runs_;
}

void ColorTagParser::Flush(std::size_t upTo) {
  if (upTo > pendingFrom_) runs_.push_back({text_.substr(pendingFrom_, upTo - pendingFrom_), stack_.back()});
  pendingFrom_ = upTo;
}

}  // namespace engine
