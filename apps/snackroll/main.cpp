/*
 * Parses the command line and hands it to one of three paths: the ui command, the profile and
 * prefs commands that work on a data session, or the game itself when no words are given. Errors
 * found here go to stderr with exit status 2.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameIdentity.h"
#include "snackroll/CommandLine.h"
#include "snackroll/DataSession.h"
#include "snackroll/GameRun.h"
#include "snackroll/ProfileCommand.h"
#include "snackroll/UiTreeCommand.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "snackroll: %s\n", message.c_str());
  return 2;
}

// Returns the mistake as text, empty when the words are fine. The words must not be empty, which
// main checks before it calls RunWithData; "ui" is taken earlier and does not reach this test.
std::string CheckCommand(const std::vector<std::string>& words) {
  const std::string& command = words.front();
  if (command == "profile") return app::CheckProfileCommand(words);
  if (command == "prefs") return app::CheckPrefsCommand(words);
  return "unknown command " + command + " (see --help)";
}

int RunWithData(const app::CommandLine& line) {
  // Checked before the data folder is opened, so a mistyped command ends without touching it.
  if (const std::string mistake = CheckCommand(line.words); !mistake.empty()) return Fail(mistake);
  std::string error;
  auto session = app::DataSession::Open(line.dataDir, error);
  if (!session) return Fail(error);
  if (line.words.front() == "profile") return app::RunProfileCommand(line.words);
  // CheckCommand let only profile and prefs through, so this can only be prefs.
  return app::RunPrefsCommand(line.words);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that closes the pipe early (`| head -1`) must not kill the game before it saves:
  // writes to a closed stdout then fail quietly and are simply not seen.
  std::signal(SIGPIPE, SIG_IGN);
  engine::AppIdentity::Use(game::GameIdentity());
  // Skips the program name.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(arguments);
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (parsed.commandLine.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  if (!parsed.commandLine.words.empty() && parsed.commandLine.words.front() == "ui") {
    return app::RunUiTreeCommand(parsed.commandLine);
  }
  if (!parsed.commandLine.words.empty()) return RunWithData(parsed.commandLine);
  return app::RunGame(parsed.commandLine);
}
