#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace app {

enum class ScriptAction { Down, Move, Up, TapWidget, Focus };

// One line of a --script file. Without a time, a tap waits for its widget to be visible and a
// focus change follows the line before it.
struct ScriptLine {
  int number = 0;  // in the file, from 1
  std::optional<double> time;  // game seconds
  ScriptAction action = ScriptAction::Down;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left (down, move, up)
  std::string widgetPath;  // tap_widget
  bool focused = true;  // focus: false as when the player leaves the game, true when back
};

// Scripted pointer input, one JSON object a line:
//   {"t": 1.5, "down": [x, y]}  {"t": 1.6, "move": [x, y]}  {"t": 1.7, "up": [x, y]}
//   {"t": 2.0, "tap_widget": "Screens/Title/Start"}  {"tap_widget": "Screens/Result/Next"}
//   {"t": 3.0, "focus": false}  {"focus": true}
// Blank lines are skipped. A script over 1 MiB, a line over 4 KiB or nested deeper than 8
// levels is refused, and a refusal quotes at most a short excerpt of the bad value.
class InputScript {
 public:
  struct ParseResult {
    std::vector<ScriptLine> lines;
    std::string error;  // "NAME line N: why", empty when every line is sound
  };
  static ParseResult Parse(std::istream& in, const std::string& name);
  static ParseResult Load(const std::string& path);
};

}  // namespace app
