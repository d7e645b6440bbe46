/*
 * Turns script text into ScriptLine values, or into one error message. Load checks the path and
 * its size on disk, then gives the stream to Parse, which cuts it into bounded lines, skips blank
 * ones and hands the rest to ReadLine. There the nesting depth is measured before the JSON parser
 * sees the text, then field names, time and action are checked in that order. The helpers report
 * success as an empty string, and the first failure drops the lines gathered so far, so a caller
 * gets a whole script or an error.
 */
#include "snackroll/InputScript.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "snackroll/WidgetPath.h"

namespace app {
namespace {

using Json = nlohmann::json;

// A script is a few hundred short lines; these bounds keep a wrong file (a device, a huge or
// deeply nested line) from eating the memory or the stack before it is refused.
constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
constexpr std::size_t kMaxLineBytes = 4096;
constexpr int kMaxNesting = 8;
constexpr std::size_t kExcerptChars = 40;

// A bad value is quoted only this far, so a refusal never echoes a whole line back.
std::string Excerpt(const Json& value) {
  std::string text = value.dump();
  if (text.size() > kExcerptChars) text = text.substr(0, kExcerptChars) + "...";
  return text;
}

// How deep the brackets of a JSON text go, outside its strings.
int NestingDepth(const std::string& text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character too; otherwise an escaped quote would end the string early and
      // brackets inside it would be counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The deepest point is kept, not the final depth: [[1],[2]] gives 2, though the count is
      // back to 0 at its end.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// getline with a bound: false at the end of the input; `tooLong` when the line passed the bound
// (the rest of it is not read).
bool ReadLineUpTo(std::istream& in, std::string& text, bool& tooLong) {
  text.clear();
  tooLong = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return true;
    // Tested after the newline, so a line of exactly 4096 bytes still passes; the 4097th byte is
    // what sets the flag. True is returned so that Parse gets to report it.
    if (text.size() == kMaxLineBytes) {
      tooLong = true;
      return true;
    }
    text.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts, while input that ends right after a newline yields
  // no extra empty line.
  return !text.empty();
}

constexpr std::array<std::pair<const char*, ScriptAction>, 5> kActions = {{
    {"down", ScriptAction::Down},
    {"move", ScriptAction::Move},
    {"up", ScriptAction::Up},
    {"tap_widget", ScriptAction::TapWidget},
    {"focus", ScriptAction::Focus},
}};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r") == std::string::npos; }

// Fills `line` from the object; returns why it cannot, or "".
std::string ReadAction(const Json& object, ScriptLine& line) {
  const char* found = nullptr;
  // Goes on through the table after a match, because a second action key must be refused. The
  // table's order decides the wording: {"up": ..., "down": ...} is reported as having both "down"
  // and "up".
  for (const auto& [key, action] : kActions) {
    if (!object.contains(key)) continue;
    if (found != nullptr) return std::string("has both \"") + found + "\" and \"" + key + "\"; one action a line";
    found = key;
    line.action = action;
  }
  if (found == nullptr) return "needs one of \"down\", \"move\", \"up\", \"tap_widget\" or \"focus\"";
  const Json& value = object.at(found);
  if (line.action == ScriptAction::Focus) {
    if (!value.is_boolean()) return "\"focus\" needs true or false, not " + Excerpt(value);
    line.focused = value.get<bool>();
    return "";
  }
  if (line.action == ScriptAction::TapWidget) {
    if (!value.is_string() || !WidgetPath::IsWellFormed(value.get<std::string>())) {
      return "\"tap_widget\" needs a widget path such as \"Screens/Title/Start\", not " + Excerpt(value);
    }
    line.widgetPath = value.get<std::string>();
    return "";
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    return std::string("\"") + found + "\" needs [x, y] in screen pixels, not " + Excerpt(value);
  }
  line.position = {value[0].get<float>(), value[1].get<float>()};
  return "";
}

std::string ReadLine(const std::string& text, ScriptLine& line) {
  if (NestingDepth(text) > kMaxNesting) return "nests deeper than " + std::to_string(kMaxNesting) + " levels";
  // With exceptions off, bad JSON comes back as a discarded value, tested on the next line,
  // instead of a throw.
  const Json object = Json::parse(text, nullptr, false);
  if (object.is_discarded() || !object.is_object()) return "is not a JSON object";
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    const bool known = key == "t" || std::any_of(kActions.begin(), kActions.end(),
                                                 [&key](const auto& action) { return key == action.first; });
    if (!known) return "has an unknown field " + Excerpt(key);
  }
  if (object.contains("t")) {
    const Json& time = object.at("t");
    if (!time.is_number() || time.get<double>() < 0) return "\"t\" needs game seconds (0 or more), not " + Excerpt(time);
    line.time = time.get<double>();
  }
  if (const std::string error = ReadAction(object, line); !error.empty()) return error;
  const bool mayGoUntimed = line.action == ScriptAction::TapWidget || line.action == ScriptAction::Focus;
  if (!line.time && !mayGoUntimed) return "needs \"t\" (only a tap_widget or focus line may go without)";
  return "";
}

}  // namespace

InputScript::ParseResult InputScript::Parse(std::istream& in, const std::string& name) {
  ParseResult result;
  std::string text;
  bool tooLong = false;
  std::uintmax_t total = 0;
  for (int number = 1; ReadLineUpTo(in, text, tooLong); ++number) {
    // The extra 1 stands for the newline that ReadLineUpTo drops. Counting here also bounds a
    // stream given straight to Parse, which had no size check on disk.
    total += text.size() + 1;
    std::string error;
    if (tooLong) error = "is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    else if (total > kMaxScriptBytes) error = "is past the script's limit of " + std::to_string(kMaxScriptBytes) + " bytes";
    // Comes after the size checks, so blank lines use up the limit too; they also advance the
    // number, which keeps error messages in step with the file.
    if (error.empty() && IsBlank(text)) continue;
    ScriptLine line;
    line.number = number;
    if (error.empty()) error = ReadLine(text, line);
    if (!error.empty()) {
      result.error = name + " line " + std::to_string(number) + ": " + error;
      result.lines.clear();
      return result;
    }
    result.lines.push_back(std::move(line));
  }
  return result;
}

InputScript::ParseResult InputScript::Load(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {{}, "cannot read the script " + path + ": no such file"};
  if (!std::filesystem::is_regular_file(path, error)) return {{}, "the script " + path + " is not a regular file"};
  // A failed size query returns the largest uintmax_t value, so it is refused here as well.
  if (std::filesystem::file_size(path, error) > kMaxScriptBytes) {
    return {{}, "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes"};
  }
  std::ifstream in(path);
  if (!in) return {{}, "cannot read the script " + path};
  return Parse(in, path);
}

}  // namespace app
