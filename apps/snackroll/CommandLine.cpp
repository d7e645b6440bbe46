#include "snackroll/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

struct Option {
  std::string valueName;  // empty: a flag without a value
  std::string help;
  std::function<std::string(CommandLine&, const std::string&)> apply;  // returns an error or ""
};

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && rest == end && !text.empty();
}

std::string ParsePositiveSeconds(CommandLine& line, const std::string& text) {
  double value = 0;
  if (!ParseNumber(text, value) || value <= 0) return "--seconds needs a positive number of seconds, not '" + text + "'";
  line.seconds = value;
  return "";
}

std::string ParseFrames(CommandLine& line, const std::string& text) {
  long value = 0;
  if (!ParseNumber(text, value) || value <= 0) return "--frames needs a positive whole number, not '" + text + "'";
  line.frames = value;
  return "";
}

std::string ParseScreen(CommandLine& line, const std::string& text) {
  const auto x = text.find('x');
  ScreenSize size;
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), size.width) ||
      !ParseNumber(text.substr(x + 1), size.height) || size.width <= 0 || size.height <= 0) {
    return "--screen needs WIDTHxHEIGHT in positive whole pixels, such as 540x960, not '" + text + "'";
  }
  line.screen = size;
  return "";
}

std::string ParseSeed(CommandLine& line, const std::string& text) {
  unsigned value = 0;
  if (!ParseNumber(text, value)) return "--seed needs a whole number, not '" + text + "'";
  line.seed = value;
  return "";
}

std::string ParseAds(CommandLine& line, const std::string& text) {
  line.ads = game::AdSimulation::Parse(text);
  if (!line.ads) return "--ads needs success, fail or nofill, not '" + text + "'";
  return "";
}

const std::map<std::string, Option>& Options() {
  static const std::map<std::string, Option> options = {
      {"--help", {"", "show this text", [](CommandLine& l, const std::string&) { l.help = true; return std::string(); }}},
      {"--headless", {"", "no window and no rendering; the clock steps 1/60 s a frame",
                      [](CommandLine& l, const std::string&) { l.display = DisplayMode::Headless; return std::string(); }}},
      {"--data-dir", {"DIR", "folder of the profile and caches (default: $XDG_DATA_HOME/snackroll)",
                      [](CommandLine& l, const std::string& v) { l.dataDir = v; return std::string(); }}},
      {"--seconds", {"S", "stop after S seconds of game time", ParsePositiveSeconds}},
      {"--frames", {"N", "stop after N frames", ParseFrames}},
      {"--screen", {"WxH", "screen size in pixels (default 540x960)", ParseScreen}},
      {"--log", {"FILE", "write the console lines to FILE instead of stdout",
                 [](CommandLine& l, const std::string& v) { l.logFile = v; return std::string(); }}},
      {"--seed", {"N", "seed of the game's random generator (default fixed)", ParseSeed}},
      {"--ads", {"success|fail|nofill", "how the simulated adverts answer (default success)", ParseAds}},
  };
  return options;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) {
      result.commandLine.words.push_back(argument);
      continue;
    }
    auto found = Options().find(argument);
    if (found == Options().end()) {
      result.error = "unknown option " + argument + " (see --help)";
      return result;
    }
    std::string value;
    if (!found->second.valueName.empty()) {
      if (i + 1 >= arguments.size()) {
        result.error = argument + " needs a value: " + argument + " " + found->second.valueName;
        return result;
      }
      value = arguments[++i];
    }
    result.error = found->second.apply(result.commandLine, value);
    if (!result.error.empty()) return result;
  }
  return result;
}

std::string HelpText() {
  std::string text =
      "usage: snackroll [options]                 play (a window unless --headless)\n"
      "       snackroll profile show [options]    print the player profile as JSON\n"
      "       snackroll profile set NAME VALUE    change one profile property and save\n"
      "       snackroll profile reset             reset the profile to a new player's\n"
      "       snackroll prefs dump                print every stored preference key as JSON\n"
      "\noptions:\n";
  for (const auto& [name, option] : Options()) {
    std::string left = "  " + name + (option.valueName.empty() ? "" : " " + option.valueName);
    left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
    text += left + option.help + "\n";
  }
  return text;
}

}  // namespace app
