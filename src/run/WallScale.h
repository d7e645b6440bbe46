#pragma once

#include "run/GimickTrigger.h"

namespace game {

// A wall that scales into the course when the ball comes: the one-shot trigger under the name
// the stage data uses for walls.
class WallScale : public GimickTrigger {};

}  // namespace game
