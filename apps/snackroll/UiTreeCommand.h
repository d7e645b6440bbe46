#pragma once
#include <string>

#include "snackroll/CommandLine.h"

namespace app {

// One line per widget under a canvas, active or not, in scene order:
//   PATH \t COMPONENTS \t visible|hidden \t X,Y,W,H
// with the component class names comma-separated and the bounds in screen pixels.
std::string UiTreeListing();

// `snackroll ui tree`: boots headless into the Game scene as the game does, lets it settle and
// prints the listing. Returns the exit status.
int RunUiTreeCommand(const CommandLine& line);

}  // namespace app
