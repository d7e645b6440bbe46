#include <cstdio>
#include <string>
#include <vector>

#include "snackroll/CommandLine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "snackroll: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.commandLine.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  std::fputs("snackroll: the game loop is not built yet\n", stderr);
  return 2;
}
