#pragma once
#include <string>

#include "snackroll/CommandLine.h"

namespace app {

// Chooses the sound output before the game boots: a WAV capture for --audio-out whatever the
// display mode, nothing at all when headless, the sound card otherwise. Returns an error to show
// the player, or "" when the output is set.
std::string ConfigureAudio(const CommandLine& line);

}  // namespace app
