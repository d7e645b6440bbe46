/*
 * Turns the program's arguments into a CommandLine by way of one option table. ParseCommandLine
 * looks up each argument that starts with two dashes, works out from the table how many values
 * follow, and hands them to the entry's apply function, which checks them and stores the result.
 * Other arguments are collected in order as subcommand words. The first error ends the parsing and
 * is returned as text. HelpText prints the same table, so a new entry is both parsed and listed.
 */
#include "snackroll/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

using Values = std::vector<std::string>;

// The value name does two jobs: the help prints it, and its spaces decide how many arguments the
// option consumes, so rewording it with a space changes the parsing. An apply function may index
// its values unchecked, because ParseCommandLine passes exactly that many.
struct Option {
  std::string valueName;  // empty: a flag without a value; one word per value ("S DIR")
  std::string help;
  std::function<std::string(CommandLine&, const Values&)> apply;  // returns an error or ""
};

// The early return is needed because the count is spaces plus one: "S DIR" gives 2 and "FILE"
// gives 1, but an empty name would also give 1.
std::size_t ValueCount(const Option& option) {
  if (option.valueName.empty()) return 0;
  return 1 + static_cast<std::size_t>(std::count(option.valueName.begin(), option.valueName.end(), ' '));
}

// Accepts the text only when the number uses up all of it, so "12x", " 12" and "+12" are refused,
// as is a value that does not fit T. A minus sign is refused when T is unsigned. On "12x" the 12
// has already been written to out when the function returns false, so callers parse into a local
// and store it only on success.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && rest == end && !text.empty();
}

// from_chars takes "nan" and "inf", and a huge count of seconds overflows the frame count it
// becomes, so a duration is finite and at most a year of game time.
constexpr double kLongestSeconds = 365.0 * 24 * 3600;

// The upper bound is inclusive. At 60 frames a second a full year is 1,892,160,000 frames, which
// still fits a signed 32-bit count (2,147,483,647).
bool ParseDuration(const std::string& text, double& seconds) {
  return ParseNumber(text, seconds) && seconds > 0 && seconds <= kLongestSeconds;
}

std::string ParsePositiveSeconds(CommandLine& line, const Values& values) {
  const std::string& text = values[0];
  double value = 0;
  if (!ParseDuration(text, value)) {
    // The message spells out the value of kLongestSeconds, so the two have to be changed together.
    return "--seconds needs a positive number of seconds up to a year (31536000), not '" + text + "'";
  }
  line.seconds = value;
  return "";
}

std::string ParseFrames(CommandLine& line, const Values& values) {
  const std::string& text = values[0];
  long value = 0;
  if (!ParseNumber(text, value) || value <= 0) return "--frames needs a positive whole number, not '" + text + "'";
  line.frames = value;
  return "";
}

// Whether --autoplay is present cannot be judged here, since it may come later on the line;
// ParseCommandLine checks that at the end.
std::string ParseRuns(CommandLine& line, const Values& values) {
  int value = 0;
  if (!ParseNumber(values[0], value) || value <= 0) return "--runs needs a positive whole number, not '" + values[0] + "'";
  line.runs = value;
  return "";
}

// Splits at the first lower-case x: "540x960" gives 540 and 960, "540x" fails on the empty second
// part, and "540x960x2" fails because "960x2" is not a whole number. The search result is tested
// first so that substr is only reached with a real position.
std::string ParseScreen(CommandLine& line, const Values& values) {
  const std::string& text = values[0];
  const auto x = text.find('x');
  ScreenSize size;
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), size.width) ||
      !ParseNumber(text.substr(x + 1), size.height) || size.width <= 0 || size.height <= 0) {
    return "--screen needs WIDTHxHEIGHT in positive whole pixels, such as 540x960, not '" + text + "'";
  }
  line.screen = size;
  return "";
}

// Zero is a valid seed, unlike the counts above; a negative number is refused because the target
// is unsigned.
std::string ParseSeed(CommandLine& line, const Values& values) {
  const std::string& text = values[0];
  unsigned value = 0;
  if (!ParseNumber(text, value)) return "--seed needs a whole number, not '" + text + "'";
  line.seed = value;
  return "";
}

std::string ParseScreenshotEvery(CommandLine& line, const Values& values) {
  double seconds = 0;
  if (!ParseDuration(values[0], seconds)) {
    return "--screenshot-every needs a positive number of seconds up to a year, not '" + values[0] + "'";
  }
  line.screenshotEvery = ScreenshotEvery{seconds, values[1]};
  return "";
}

std::string ParseAds(CommandLine& line, const Values& values) {
  line.ads = game::AdSimulation::Parse(values[0]);
  if (!line.ads) return "--ads needs success, fail or nofill, not '" + values[0] + "'";
  return "";
}

std::string ParseLanguage(CommandLine& line, const Values& values) {
  if (values[0] != "ja" && values[0] != "en") return "--language needs ja or en, not '" + values[0] + "'";
  line.language = values[0];
  return "";
}

// Only the sign is checked here. The stage ranges named in the help text are not, so 47 passes
// this function.
std::string ParseStage(CommandLine& line, const Values& values) {
  int value = 0;
  if (!ParseNumber(values[0], value) || value <= 0) return "--stage needs a positive stage number, not '" + values[0] + "'";
  line.stage = value;
  return "";
}

std::string ParseRenderScale(CommandLine& line, const Values& values) {
  float value = 0;
  // The comparisons also refuse "nan".
  if (!ParseNumber(values[0], value) || !(value > 0.0f && value <= 1.0f)) {
    return "--render-scale needs a number above 0 and at most 1, not '" + values[0] + "'";
  }
  line.renderScale = value;
  return "";
}

constexpr const char* kScriptHelp =
    "\n--script lines, in file order (t: game seconds; x, y: screen pixels, origin bottom-left):\n"
    "  {\"t\": 1.5, \"down\": [x, y]}   {\"t\": 1.6, \"move\": [x, y]}   {\"t\": 1.7, \"up\": [x, y]}\n"
    "  {\"t\": 2.0, \"tap_widget\": \"Screens/Title/PlayArea\"}  press the widget's centre, release next frame\n"
    "  {\"tap_widget\": \"Screens/Result/Group/GetCoin\"}  wait up to 60 s of game time for it to be visible, then tap\n"
    "  {\"t\": 3.0, \"focus\": false}  {\"focus\": true}  the game loses or regains focus (t optional)\n"
    "  A bad line is an error with its line number (status 2); a widget that never comes fails the run (status 1).\n";

constexpr const char* kTraceHelp =
    "\n--trace lines, one per frame while a run is played (state Playing or Ending):\n"
    "  {\"frame\": 312, \"t\": 5.200, \"state\": \"Playing\", \"pos\": [x, y, z], \"size\": 2.5, \"screen\": [sx, sy]}\n"
    "  pos is the ball in the world, size its scale, screen its pixels (origin bottom-left, as --script).\n";

constexpr const char* kUiTreeHelp =
    "\nui tree prints one line per widget, tab-separated:\n"
    "  PATH  COMPONENTS  visible|hidden  X,Y,W,H\n"
    "  PATH is the object names from the root joined by '/', as tap_widget takes it; COMPONENTS the\n"
    "  class names of its components, comma-separated; X,Y,W,H its bounds in screen pixels (origin\n"
    "  bottom-left), so the centre is X+W/2, Y+H/2.\n";

// Built on the first call and kept for the life of the program, so references and iterators into
// it stay valid. The map sorts by name, so the help lists options alphabetically and not in the
// order written here. --headless and --offscreen set the same field, so the later one on the
// command line wins.
const std::map<std::string, Option>& Options() {
  static const std::map<std::string, Option> options = {
      {"--help", {"", "show this text", [](CommandLine& l, const Values&) { l.help = true; return std::string(); }}},
      {"--headless", {"", "no window and no rendering; the clock steps 1/60 s a frame",
                      [](CommandLine& l, const Values&) { l.display = DisplayMode::Headless; return std::string(); }}},
      {"--data-dir", {"DIR", "folder of the profile and caches (default: $XDG_DATA_HOME/snackroll)",
                      [](CommandLine& l, const Values& v) {
                        // An empty folder would quietly mean the default one, the real profile.
                        if (v[0].empty()) return std::string("--data-dir needs a folder, not an empty path");
                        // Both returns of this lambda are spelled as std::string because, with no
                        // declared return type, they must deduce to the same type.
                        l.dataDir = v[0];
                        return std::string();
                      }}},
      {"--seconds", {"S", "stop after S seconds of the frame clock (60 frames a second)", ParsePositiveSeconds}},
      {"--frames", {"N", "stop after N frames", ParseFrames}},
      {"--screen", {"WxH", "screen size in pixels (default 540x960)", ParseScreen}},
      {"--log", {"FILE", "write the console lines to FILE instead of stderr",
                 [](CommandLine& l, const Values& v) { l.logFile = v[0]; return std::string(); }}},
      {"--audio-out", {"FILE.wav", "capture the game's sound, locked to game time, into a WAV file (in every mode)",
                       [](CommandLine& l, const Values& v) { l.audioOut = v[0]; return std::string(); }}},
      {"--seed", {"N", "seed of the game's random generator (default fixed)", ParseSeed}},
      {"--offscreen", {"", "render without a window (for screenshots); the clock steps 1/60 s a frame",
                       [](CommandLine& l, const Values&) { l.display = DisplayMode::Offscreen; return std::string(); }}},
      {"--screenshot", {"FILE.png", "write the last frame drawn to FILE.png at exit",
                        [](CommandLine& l, const Values& v) { l.screenshot = v[0]; return std::string(); }}},
      {"--screenshot-every", {"S DIR", "write a frame every S seconds of game time to DIR/frame_0001.png ...",
                              ParseScreenshotEvery}},
      {"--stats", {"", "print the render cost (draw calls, triangles) and the start-up time at exit",
                   [](CommandLine& l, const Values&) { l.stats = true; return std::string(); }}},
      {"--autoplay", {"", "the bot plays one run, prints its outcome as one JSON line and quits at the result screen",
                      [](CommandLine& l, const Values&) { l.autoplay = true; return std::string(); }}},
      {"--runs", {"N", "with --autoplay: the bot plays N runs, one JSON line each, going on through the screens between",
                  ParseRuns}},
      {"--dev", {"", "developer tools on the screens: debug buttons and the stage select (or SNACKROLL_DEV=1)",
                 [](CommandLine& l, const Values&) { l.dev = true; return std::string(); }}},
      {"--stage", {"N", "build stage N once, as the level select does (1-46, 101-104)", ParseStage}},
      {"--render-scale", {"F", "draw the 3D scene at F (0 to 1) times the screen's resolution, scaled up; the UI stays sharp",
                          ParseRenderScale}},

      {"--script", {"FILE", "scripted pointer input, JSON lines (below); alone, the run ends 1 s after it",
                    [](CommandLine& l, const Values& v) { l.script = v[0]; return std::string(); }}},
      {"--trace", {"FILE.jsonl", "one JSON line per frame of a run: frame, t, state, pos, size, screen (below)",
                   [](CommandLine& l, const Values& v) { l.trace = v[0]; return std::string(); }}},
      {"--ads", {"success|fail|nofill", "how the simulated adverts answer (default success)", ParseAds}},
      {"--language", {"ja|en", "the device language the game shows (default: from LC_ALL, LC_MESSAGES or LANG)",
                      ParseLanguage}},
  };
  return options;
}

}  // namespace

// On an error the returned commandLine still holds the options applied before it, so callers look
// at the error first. For "profile show --screen 540x960" two words are collected, then at index 2
// one value is taken and the index moves to 3, which ends the loop.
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
    const std::size_t count = ValueCount(found->second);
    // For a flag the count is 0 and this test cannot hold. For one value it holds when the option
    // is the last argument.
    if (i + count >= arguments.size()) {
      result.error = argument + " needs " + (count == 1 ? "a value: " : "values: ") + argument + " " +
                     found->second.valueName;
      return result;
    }
    // Values are taken as they stand, even when they start with two dashes: "--log --stats" logs
    // to a file named "--stats".
    const Values values(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        arguments.begin() + static_cast<std::ptrdiff_t>(i + count) + 1);
    // Skips the consumed values so they are not read again as options or words; the loop's own
    // step then moves past the last one.
    i += count;
    result.error = found->second.apply(result.commandLine, values);
    if (!result.error.empty()) return result;
  }
  // Checked after the loop so that --runs and --autoplay may come in either order.
  if (result.commandLine.runs && !result.commandLine.autoplay) result.error = "--runs needs --autoplay: only the bot plays runs on";
  return result;
}

std::string HelpText() {
  std::string text =
      "usage: snackroll [options]                 play in a window (or --offscreen, --headless)\n"
      "       snackroll profile show [options]    print the player profile as JSON\n"
      "       snackroll profile set NAME VALUE    change one profile property and save\n"
      "       snackroll profile reset             reset the profile to a new player's\n"
      "       snackroll prefs dump                print every stored preference key as JSON\n"
      "       snackroll prefs set KEY VALUE       change one stored preference, typed as the profile stores it\n"
      "       snackroll ui tree [--screen WxH]    boot headless to the Game scene and list its widgets\n"
      "\noptions:\n";
  for (const auto& [name, option] : Options()) {
    std::string left = "  " + name + (option.valueName.empty() ? "" : " " + option.valueName);
    // Pads the left column to 28 characters, or to one more than its length if that is longer, so
    // a space always separates it from the help. "  --ads success|fail|nofill" has 27 characters
    // and gets exactly one.
    left.resize(std::max<std::size_t>(left.size() + 1, 28), ' ');
    text += left + option.help + "\n";
  }
  return text + kScriptHelp + kTraceHelp + kUiTreeHelp;
}

}  // namespace app
