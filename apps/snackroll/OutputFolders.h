#pragma once
#include <string>

#include "snackroll/CommandLine.h"

namespace app {

// The files the options write (--log, --screenshot, --audio-out, --trace) must go into a folder
// that exists, and --screenshot-every's folder must stand in one that exists (it is made itself):
// a mistyped path is refused before anything is written instead of growing a tree of folders.
// Returns the error line, or "" when every folder is there.
std::string MissingOutputFolder(const CommandLine& line);

}  // namespace app
