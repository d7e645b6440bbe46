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

class RunBuilder {
 public:
  explicit RunBuilder(Color base) : stack_{base} {}
  void Append(std::string_view text) { pending_ += text; }
  void Push(Color color) {
    Flush();
    stack_.push_back(color);
  }
  void Pop() {
    Flush();
    if (stack_.size() > 1) stack_.pop_back();
  }
  std::vector<ColoredRun> Finish() {
    Flush();
    return std::move(runs_);
  }

 private:
  void Flush() {
    if (!pending_.empty()) runs_.push_back({std::move(pending_), stack_.back()});
    pending_.clear();
  }
  std::vector<Color> stack_;
  std::vector<ColoredRun> runs_;
  std::string pending_;
};

}  // namespace

std::vector<ColoredRun> ParseColorTags(std::string_view text, Color baseColor) {
  RunBuilder builder(baseColor);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('[', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    builder.Append(text.substr(at, open - at));
    if (inside == "-") {
      builder.Pop();
    } else if (const auto color = HexColor(inside)) {
      builder.Push(*color);
    } else {
      builder.Append(text.substr(open, 1));
      at = open + 1;
      continue;
    }
    at = close + 1;
  }
  builder.Append(text.substr(at));
  return builder.Finish();
}

}  // namespace engine
