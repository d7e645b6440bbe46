#pragma once
#include "snackroll/CommandLine.h"

namespace app {

// Plays the game in the display mode the command line asks for. Returns the exit status.
int RunGame(const CommandLine& line);

}  // namespace app
