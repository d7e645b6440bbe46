#pragma once
#include "engine/platform/AppIdentity.h"

namespace game {

// The game's name, data folder and lock, which the program hands the engine at start.
inline engine::AppIdentity GameIdentity() { return {"Snack Roll", "snackroll", "snackroll.lock"}; }

}  // namespace game
