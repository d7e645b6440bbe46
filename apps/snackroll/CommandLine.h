#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/channels/ost/standin/AdSimulation.h"

namespace app {

enum class DisplayMode { Window, Offscreen, Headless };

struct ScreenSize {
  int width = 540;
  int height = 960;
};

struct ScreenshotEvery {
  double seconds = 0;
  std::string folder;
};

// Everything the command line can say. Options may stand before or after a subcommand's words.
struct CommandLine {
  bool help = false;
  DisplayMode display = DisplayMode::Window;
  std::string dataDir;  // empty: the default data folder
  std::optional<double> seconds;
  std::optional<long> frames;
  std::optional<ScreenSize> screen;
  std::string logFile;
  std::optional<unsigned> seed;
  std::string screenshot;  // empty: none
  std::optional<ScreenshotEvery> screenshotEvery;
  bool stats = false;
  std::string audioOut;  // empty: no capture
  std::string script;  // empty: no scripted input
  std::string trace;   // empty: no trace of the run
  std::optional<game::SimulatedAdOutcome> ads;  // empty: the simulation's default
  std::string language;  // empty: the device's, from the environment
  bool autoplay = false;     // the bot steers and the program quits once the result screen opens
  std::optional<int> runs;   // with autoplay: runs the bot plays before it quits (default one)
  std::optional<int> stage;  // build this stage once instead of the profile's
  bool dev = false;          // the developer tools (debug buttons, stage select) join the screens
  float renderScale = 1.0f;  // the 3D scene's share of the screen's resolution, (0, 1]
  // Subcommand and its words, e.g. {"profile", "set", "Coins", "10"}.
  std::vector<std::string> words;
};

struct ParseResult {
  CommandLine commandLine;
  std::string error;  // empty when the command line is valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string HelpText();

}  // namespace app
