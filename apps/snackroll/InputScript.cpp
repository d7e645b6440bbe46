#include "snackroll/InputScript.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "snackroll/WidgetPath.h"

namespace app {
namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<const char*, ScriptAction>, 4> kActions = {{
    {"down", ScriptAction::Down},
    {"move", ScriptAction::Move},
    {"up", ScriptAction::Up},
    {"tap_widget", ScriptAction::TapWidget},
}};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r") == std::string::npos; }

// Fills `line` from the object; returns why it cannot, or "".
std::string ReadAction(const Json& object, ScriptLine& line) {
  const char* found = nullptr;
  for (const auto& [key, action] : kActions) {
    if (!object.contains(key)) continue;
    if (found != nullptr) return std::string("has both \"") + found + "\" and \"" + key + "\"; one action a line";
    found = key;
    line.action = action;
  }
  if (found == nullptr) return "needs one of \"down\", \"move\", \"up\" or \"tap_widget\"";
  const Json& value = object.at(found);
  if (line.action == ScriptAction::TapWidget) {
    if (!value.is_string() || !WidgetPath::IsWellFormed(value.get<std::string>())) {
      return "\"tap_widget\" needs a widget path such as \"Canvas/Title/Start\", not " + value.dump();
    }
    line.widgetPath = value.get<std::string>();
    return "";
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::string("\"") + found + "\" needs [x, y] in screen pixels, not " + value.dump();
  }
  line.position = {value[0].get<float>(), value[1].get<float>()};
  return "";
}

std::string ReadLine(const std::string& text, ScriptLine& line) {
  const Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return "is not a JSON object";
  for (const auto& [key, value] : object.items()) {
    const bool known = key == "t" || std::any_of(kActions.begin(), kActions.end(),
                                                 [&key](const auto& action) { return key == action.first; });
    if (!known) return "has an unknown field \"" + key + "\"";
  }
  if (object.contains("t")) {
    const Json& time = object.at("t");
    if (!time.is_number() || time.get<double>() < 0) return "\"t\" needs game seconds (0 or more), not " + time.dump();
    line.time = time.get<double>();
  }
  if (const std::string error = ReadAction(object, line); !error.empty()) return error;
  if (!line.time && line.action != ScriptAction::TapWidget) return "needs \"t\" (only a tap_widget line may wait)";
  return "";
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::istream& in, const std::string& name) {
  ParseResult result;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (IsBlank(text)) continue;
    ScriptLine line;
    line.number = number;
    if (const std::string error = ReadLine(text, line); !error.empty()) {
      result.error = name + " line " + std::to_string(number) + ": " + error;
      result.lines.clear();
      return result;
    }
    result.lines.push_back(std::move(line));
  }
  return result;
}

InputScript::ParseResult InputScript::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {{}, "cannot read the script " + path};
  return Parse(in, path);
}

}  // namespace app
